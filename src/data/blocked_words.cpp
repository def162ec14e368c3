/*
 * Checks a text for forbidden words by comparing its words one by one with a fixed list. The text
 * is lowercased and a few punctuation marks become blanks before it is split, so that both sides
 * have the same form when they are compared. Only whole words count: "admin" is refused,
 * "badminton" is not.
 */
#include <algorithm>

#include "data/naming.hpp"
#include "data/strings.hpp"

namespace quorvane {
namespace {

/// In lower case, separated by blanks.
constexpr std::string_view BadWords =
    // Words that would pass a player off as staff.
    "gm 지엠 쥐엠 게임마스터 운영자 관리자 프로그래머 admin administrator pm developer programmer "
    "operator "
    // Swear words, sexual words and slurs.
    "anal anus arse arsehole ass asshole bastard bitch blowjob bollocks boner boobs bullshit chink clit cock "
    "cocksucker cum cunt dick dickhead dildo dyke fag faggot fuck fucker fucking handjob jizz kike motherfucker "
    "nigga nigger penis porn pussy rape retard shit slut twat vagina whore kill sibal ssibal shibal sibar "
    "gaesaekki "
    "시발 씨발 시팔 씨팔 시바 씨바 시벌 씨벌 시부랄 씨부랄 쉬발 쓰발 슈발 십팔 시빨 씨빨 시발놈 씨발놈 "
    "시발년 씨발년 시발롬 씨발롬 시발새끼 씨발새끼 씹 씹놈 씹년 씹새 씹새끼 씹창 씹할 씹덕 ㅅㅂ ㅆㅂ ㅄ "
    "ㅂㅅ ㅈㄹ ㅈㄴ ㅁㅊ ㄱㅅㄲ ㅅㄲ ㄲㅈ ㅗ 병신 븅신 빙신 병싄 병신새끼 병신년 병신놈 등신 머저리 "
    "또라이 돌아이 찐따 저능아 정박아 애자 새끼 새키 색기 쉐끼 새꺄 개새끼 개새 개색기 개색끼 개세끼 "
    "개쉐이 개새키 개자식 개놈 개년 개같은 개소리 개지랄 개돼지 개좆 개씹 지랄 지럴 쥐랄 염병 옘병 엠병 "
    "좆 좃 좇 좆같은 좆까 좆나 좆밥 좆만이 좆망 존나 졸라 존내 미친놈 미친년 미친새끼 쌍놈 쌍년 썅 썅놈 "
    "썅년 상놈 잡놈 잡년 호로새끼 호로자식 후레자식 니미 니미럴 니기미 니애미 니애비 느금 느금마 느그애미 "
    "애미 애비 엠창 앰창 닥쳐 아가리 꺼져 뒤져 뒈져 디져 엿먹어 창녀 창놈 창년 걸레년 화냥년 갈보 보지 "
    "자지 잠지 불알 꼬추 젖탱이 섹스 쎅스 섹수 야동 포르노 자위 딸딸이 강간 성폭행 변태 후장 똥꼬 쪽바리 "
    "쪽발이 짱깨 짱개 깜둥이 양놈 한남충 김치녀 맘충 틀딱 급식충 ";

}  // namespace

bool Calculator::CheckForProfanity(std::string_view text) {
    // Built on the first call and kept. The literals of the list form one string, so each needs
    // its closing blank, or its last word would fuse with the first of the next.
    static const std::vector<std::string> badWords = SplitNonEmpty(BadWords, " ");
    std::string words = ToLowerAscii(text);
    // Must come before the split, so that "admin!" is compared as "admin".
    std::ranges::replace_if(words, [](char letter) { return Contains(".,!?", {&letter, 1}); }, ' ');
    return std::ranges::any_of(Split(words, " "),
                               [](const std::string& word) { return std::ranges::count(badWords, word) > 0; });
}

}  // namespace quorvane
