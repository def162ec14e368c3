#include "server/storage/name_key.hpp"

#include <memory>
#include <stdexcept>

#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <utf8/cpp17.h>

namespace quorvane::server {
namespace {

struct CloseChecker {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};
using Checker = std::unique_ptr<USpoofChecker, CloseChecker>;

/// A checker that is no longer changed may be used from any thread.
const USpoofChecker& SpoofChecker() {
    static const Checker Shared = [] {
        UErrorCode status = U_ZERO_ERROR;
        Checker checker(uspoof_open(&status));
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("The confusable letters cannot be loaded: ") + u_errorName(status));
        }
        return checker;
    }();
    return *Shared;
}

std::string FoldedSkeleton(const icu::UnicodeString& text) {
    icu::UnicodeString skeleton;
    UErrorCode status = U_ZERO_ERROR;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, text, skeleton, &status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument(std::string("A name has no skeleton: ") + u_errorName(status));
    }
    std::string key;
    skeleton.foldCase().toUTF8String(key);
    return key;
}

}  // namespace

std::vector<std::string> NameKeys(std::string_view name) {
    if (!utf8::is_valid(name)) {
        throw std::invalid_argument("A name is not UTF-8");
    }
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int>(name.size())));
    // A capital may look like a letter of another alphabet that its small letter does not: neither key alone tells
    // both kinds of likeness.
    std::vector<std::string> keys{FoldedSkeleton(text)};
    if (std::string folded = FoldedSkeleton(text.foldCase()); folded != keys.front()) {
        keys.push_back(std::move(folded));
    }
    return keys;
}

}  // namespace quorvane::server
