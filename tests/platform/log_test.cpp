/*
 * Checks how the log escapes and cuts a value, and how its file rotates into numbered older ones,
 * where test.1.log and test.2.log stand beside the current test.log.
 */
#include "platform/log.hpp"

#include <gtest/gtest.h>

#include "platform/files.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

TEST(LogText, ControlsAndBrokenTextAreEscapedAndLongValuesCut) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // The separators U+2028 and U+0085 are valid text but break lines, so they are escaped too.
    // The text with a nul needs its length of 9, or it would end at the nul.
    for (const auto& [text, logged] : std::initializer_list<Case>{
             {"plain Ольга 名前", "plain Ольга 名前"},
             {"two\nlines\r\tand\\", R"(two\nlines\r\tand\\)"},
             {std::string("nul\0bell\a", 9), R"(nul\x00bell\x07)"},
             {"broken \xFF\xC3 end", R"(broken \xff\xc3 end)"},
             {"separator\u2028\u0085", R"(separator\xe2\x80\xa8\xc2\x85)"},
             // An overlong line break, a lone surrogate and a code point past U+10FFFF.
             {"over\xE0\x80\x8Along \xED\xA0\x80 \xF4\x90\x80\x80",
              R"(over\xe0\x80\x8along \xed\xa0\x80 \xf4\x90\x80\x80)"},
             {std::string(500, 'a'), std::string(Log::MaxValueBytes, 'a') + "… (100 bytes more)"},
         }) {
        EXPECT_EQ(Log::Escaped(text), logged);
    }
    // The limit counts bytes before escaping: the line break is the third, though it is written as
    // two characters, and "cd" remains.
    EXPECT_EQ(Log::Escaped("ab\ncd", 3), R"(ab\n… (2 bytes more))");
}

TEST(LogFile, RotatesAtItsSizeAndKeepsOnlySoManyOldOnes) {
    const TemporaryFolder folder;
    constexpr std::size_t MaxBytes = 4096;
    Log::AlsoToFile(folder.Path() / "test.log", MaxBytes, 2);
    // The 60 lines come to over 12,400 bytes, more than three files of 4096 hold, so the oldest
    // must be dropped.
    for (int line = 0; line < 60; ++line) {
        Log::Info("line {} {}", line, std::string(200, 'x'));
    }
    Log::AlsoToFile({}, 0, 0);
    Log::Info("not in the file");
    for (const char* name : {"test.log", "test.1.log", "test.2.log"}) {
        const std::optional<std::string> text = ReadFile(folder.Path() / name);
        ASSERT_TRUE(text) << name;
        EXPECT_LE(text->size(), MaxBytes) << name;
        // Fails if a file is rotated long before it is full.
        EXPECT_GT(text->size(), MaxBytes / 2) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "test.3.log"));
    EXPECT_NE(ReadFile(folder.Path() / "test.log")->find("line 59 "), std::string::npos);
}

}  // namespace
}  // namespace quorvane
