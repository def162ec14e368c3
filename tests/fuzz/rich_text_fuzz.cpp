// The engine's tag parser. Besides not crashing, it keeps its promises: the spans cover the plain text in order, and
// a player's text made inert reads as typed. Only the invisible word joiner after a bracket, which marks a bracket
// inert, may go.

#include <cstdlib>

#include "data/strings.hpp"
#include "engine/text/rich_text.hpp"
#include "fuzz_input.hpp"

using namespace quorvane;

namespace {

constexpr float FontSize = 40;

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const RichText rich = RichText::Parse(text, FontSize);
    std::size_t end = 0;
    for (const RichText::Span& span : rich.spans) {
        Require(span.begin == end && span.begin <= span.end);
        end = span.end;
    }
    Require(end == rich.plain.size());
    Require(RichText::Parse(Inert(text), FontSize).plain == ReplaceAll(text, "<\u2060", "<"));
    return 0;
}
