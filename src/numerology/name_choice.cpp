// Choosing a given name: the list of name characters, the surnames' readings, and the stepped search.
#include "numerology/name_choice.h"

#include "common/codec.h"
#include "common/text.h"
#include "content/database.h"
#include "numerology/eighty_one.h"
#include "numerology/name_grids.h"
#include "numerology/nickname.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace mingshu::numerology {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// Surnames whose reading as a surname is its own (单 shàn, 区 ōu, 尉迟 yù chí) or whose tone the name list may
// not hold: the common surnames with the tone of each syllable. Other surnames take their reading from the name
// list, and failing that the pinyin table's syllable with the tone unknown.
struct SurnameReading {
    std::string_view surname;
    std::string_view pinyin; // syllables with tone numbers, single blanks
};
constexpr SurnameReading kSurnameReadings[] = {
    {"王", "wang2"},
    {"李", "li3"},
    {"张", "zhang1"},
    {"刘", "liu2"},
    {"陈", "chen2"},
    {"杨", "yang2"},
    {"黄", "huang2"},
    {"赵", "zhao4"},
    {"吴", "wu2"},
    {"周", "zhou1"},
    {"徐", "xu2"},
    {"孙", "sun1"},
    {"马", "ma3"},
    {"朱", "zhu1"},
    {"胡", "hu2"},
    {"郭", "guo1"},
    {"何", "he2"},
    {"高", "gao1"},
    {"林", "lin2"},
    {"罗", "luo2"},
    {"郑", "zheng4"},
    {"梁", "liang2"},
    {"谢", "xie4"},
    {"宋", "song4"},
    {"唐", "tang2"},
    {"许", "xu3"},
    {"韩", "han2"},
    {"冯", "feng2"},
    {"邓", "deng4"},
    {"曹", "cao2"},
    {"彭", "peng2"},
    {"曾", "zeng1"},
    {"肖", "xiao1"},
    {"田", "tian2"},
    {"董", "dong3"},
    {"袁", "yuan2"},
    {"潘", "pan1"},
    {"于", "yu2"},
    {"蒋", "jiang3"},
    {"蔡", "cai4"},
    {"余", "yu2"},
    {"杜", "du4"},
    {"叶", "ye4"},
    {"程", "cheng2"},
    {"苏", "su1"},
    {"魏", "wei4"},
    {"吕", "lv3"},
    {"丁", "ding1"},
    {"任", "ren2"},
    {"沈", "shen3"},
    {"姚", "yao2"},
    {"卢", "lu2"},
    {"姜", "jiang1"},
    {"崔", "cui1"},
    {"钟", "zhong1"},
    {"谭", "tan2"},
    {"陆", "lu4"},
    {"汪", "wang1"},
    {"范", "fan4"},
    {"金", "jin1"},
    {"石", "shi2"},
    {"廖", "liao4"},
    {"贾", "jia3"},
    {"夏", "xia4"},
    {"韦", "wei2"},
    {"付", "fu4"},
    {"傅", "fu4"},
    {"方", "fang1"},
    {"白", "bai2"},
    {"邹", "zou1"},
    {"孟", "meng4"},
    {"熊", "xiong2"},
    {"秦", "qin2"},
    {"邱", "qiu1"},
    {"江", "jiang1"},
    {"尹", "yin3"},
    {"薛", "xue1"},
    {"闫", "yan2"},
    {"段", "duan4"},
    {"雷", "lei2"},
    {"侯", "hou2"},
    {"龙", "long2"},
    {"史", "shi3"},
    {"陶", "tao2"},
    {"黎", "li2"},
    {"贺", "he4"},
    {"顾", "gu4"},
    {"毛", "mao2"},
    {"郝", "hao3"},
    {"龚", "gong1"},
    {"邵", "shao4"},
    {"万", "wan4"},
    {"钱", "qian2"},
    {"严", "yan2"},
    {"覃", "qin2"},
    {"武", "wu3"},
    {"戴", "dai4"},
    {"莫", "mo4"},
    {"孔", "kong3"},
    {"向", "xiang4"},
    {"汤", "tang1"},
    {"常", "chang2"},
    {"温", "wen1"},
    {"康", "kang1"},
    {"施", "shi1"},
    {"文", "wen2"},
    {"牛", "niu2"},
    {"樊", "fan2"},
    {"葛", "ge3"},
    {"邢", "xing2"},
    {"安", "an1"},
    {"齐", "qi2"},
    {"易", "yi4"},
    {"乔", "qiao2"},
    {"伍", "wu3"},
    {"庞", "pang2"},
    {"颜", "yan2"},
    {"倪", "ni2"},
    {"庄", "zhuang1"},
    {"聂", "nie4"},
    {"章", "zhang1"},
    {"鲁", "lu3"},
    {"岳", "yue4"},
    {"翟", "zhai2"},
    {"殷", "yin1"},
    {"詹", "zhan1"},
    {"申", "shen1"},
    {"欧", "ou1"},
    {"耿", "geng3"},
    {"关", "guan1"},
    {"兰", "lan2"},
    {"焦", "jiao1"},
    {"俞", "yu2"},
    {"左", "zuo3"},
    {"柳", "liu3"},
    {"甘", "gan1"},
    {"祝", "zhu4"},
    {"包", "bao1"},
    {"尚", "shang4"},
    {"符", "fu2"},
    {"舒", "shu1"},
    {"阮", "ruan3"},
    {"柯", "ke1"},
    {"纪", "ji3"},
    {"梅", "mei2"},
    {"童", "tong2"},
    {"凌", "ling2"},
    {"毕", "bi4"},
    {"单", "shan4"},
    {"季", "ji4"},
    {"裴", "pei2"},
    {"霍", "huo4"},
    {"涂", "tu2"},
    {"成", "cheng2"},
    {"苗", "miao2"},
    {"谷", "gu3"},
    {"盛", "sheng4"},
    {"曲", "qu1"},
    {"翁", "weng1"},
    {"冉", "ran3"},
    {"骆", "luo4"},
    {"蓝", "lan2"},
    {"路", "lu4"},
    {"游", "you2"},
    {"辛", "xin1"},
    {"靳", "jin4"},
    {"管", "guan3"},
    {"柴", "chai2"},
    {"蒙", "meng2"},
    {"鲍", "bao4"},
    {"华", "hua4"},
    {"喻", "yu4"},
    {"祁", "qi2"},
    {"蒲", "pu2"},
    {"房", "fang2"},
    {"滕", "teng2"},
    {"屈", "qu1"},
    {"饶", "rao2"},
    {"解", "xie4"},
    {"艾", "ai4"},
    {"尤", "you2"},
    {"阳", "yang2"},
    {"时", "shi2"},
    {"穆", "mu4"},
    {"农", "nong2"},
    {"卓", "zhuo2"},
    {"古", "gu3"},
    {"吉", "ji2"},
    {"缪", "miao4"},
    {"简", "jian3"},
    {"车", "che1"},
    {"项", "xiang4"},
    {"连", "lian2"},
    {"褚", "chu3"},
    {"娄", "lou2"},
    {"窦", "dou4"},
    {"戚", "qi1"},
    {"岑", "cen2"},
    {"景", "jing3"},
    {"费", "fei4"},
    {"卜", "bu3"},
    {"冷", "leng3"},
    {"晏", "yan4"},
    {"席", "xi2"},
    {"卫", "wei4"},
    {"米", "mi3"},
    {"柏", "bai3"},
    {"宗", "zong1"},
    {"桂", "gui4"},
    {"全", "quan2"},
    {"佟", "tong2"},
    {"应", "ying1"},
    {"臧", "zang1"},
    {"闵", "min3"},
    {"苟", "gou3"},
    {"邬", "wu1"},
    {"边", "bian1"},
    {"卞", "bian4"},
    {"姬", "ji1"},
    {"师", "shi1"},
    {"仇", "qiu2"},
    {"栾", "luan2"},
    {"隋", "sui2"},
    {"商", "shang1"},
    {"沙", "sha1"},
    {"荣", "rong2"},
    {"巫", "wu1"},
    {"寇", "kou4"},
    {"桑", "sang1"},
    {"郎", "lang2"},
    {"甄", "zhen1"},
    {"丛", "cong2"},
    {"仲", "zhong4"},
    {"虞", "yu2"},
    {"敖", "ao2"},
    {"明", "ming2"},
    {"佘", "she2"},
    {"池", "chi2"},
    {"查", "zha1"},
    {"麻", "ma2"},
    {"迟", "chi2"},
    {"邝", "kuang4"},
    {"官", "guan1"},
    {"封", "feng1"},
    {"谈", "tan2"},
    {"鞠", "ju1"},
    {"惠", "hui4"},
    {"荆", "jing1"},
    {"乐", "yue4"},
    {"冀", "ji4"},
    {"郁", "yu4"},
    {"南", "nan2"},
    {"班", "ban1"},
    {"储", "chu3"},
    {"原", "yuan2"},
    {"栗", "li4"},
    {"燕", "yan1"},
    {"楚", "chu3"},
    {"劳", "lao2"},
    {"皮", "pi2"},
    {"冼", "xian3"},
    {"蔺", "lin4"},
    {"楼", "lou2"},
    {"闻", "wen2"},
    {"伊", "yi1"},
    {"区", "ou1"},
    {"花", "hua1"},
    {"权", "quan2"},
    {"强", "qiang2"},
    {"屠", "tu2"},
    {"朴", "piao2"},
    {"盖", "ge3"},
    {"廉", "lian2"},
    {"禹", "yu3"},
    {"井", "jing3"},
    {"洪", "hong2"},
    {"云", "yun2"},
    {"尉", "wei4"},
    {"欧阳", "ou1 yang2"},
    {"司马", "si1 ma3"},
    {"上官", "shang4 guan1"},
    {"诸葛", "zhu1 ge3"},
    {"东方", "dong1 fang1"},
    {"皇甫", "huang2 fu3"},
    {"尉迟", "yu4 chi2"},
    {"公孙", "gong1 sun1"},
    {"慕容", "mu4 rong2"},
    {"令狐", "ling2 hu2"},
    {"夏侯", "xia4 hou2"},
    {"长孙", "zhang3 sun1"},
    {"宇文", "yu3 wen2"},
    {"轩辕", "xuan1 yuan2"},
    {"端木", "duan1 mu4"},
    {"独孤", "du2 gu1"},
    {"南宫", "nan2 gong1"},
    {"西门", "xi1 men2"},
    {"司徒", "si1 tu2"},
    {"申屠", "shen1 tu2"},
    {"澹台", "tan2 tai2"},
    {"呼延", "hu1 yan2"},
    {"万俟", "mo4 qi2"},
    {"闻人", "wen2 ren2"},
    {"赫连", "he4 lian2"},
    {"太史", "tai4 shi3"},
    {"钟离", "zhong1 li2"},
    {"濮阳", "pu2 yang2"},
    {"公冶", "gong1 ye3"},
    {"宗政", "zong1 zheng4"},
};

std::vector<std::string> Utf8Characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        n = std::min(n, text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// "hao3" → ("hao", 3); a fifth or missing tone number is 0. Upper case and blanks are not expected.
std::pair<std::string, int> SplitPinyin(std::string_view pinyin) {
    if (!pinyin.empty() && pinyin.back() >= '0' && pinyin.back() <= '9') {
        const int tone = pinyin.back() - '0';
        return {std::string(pinyin.substr(0, pinyin.size() - 1)), tone >= 1 && tone <= 4 ? tone : 0};
    }
    return {std::string(pinyin), 0};
}

std::string StrokeTableMessage(const std::string &character) {
    return "“" + character + "”不在笔画表中，请输入汉字姓名!";
}

// The toneless syllable of a character from the program's pinyin table, or empty.
std::string TableSyllable(const std::string &character) {
    std::string gbk;
    try {
        gbk = ToGbk(character);
    } catch (const EncodingError &) {
        return {};
    }
    if (gbk.size() != 2)
        return {};
    const int number = PinyinSyllableNumber(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1]));
    return number > 0 ? std::string(PinyinSyllable(number)) : std::string();
}

// The strokes of one double-byte character as the name analysis counts them; 0 when the table lacks it or the
// character is none (a letter, a digit).
int CharacterStrokes(const std::string &character) {
    try {
        if (ToGbk(character).size() != 2)
            return 0;
    } catch (const EncodingError &) {
        return 0;
    }
    return GetStrokeCount(character);
}

bool IsLevel(int tone) {
    return tone == 1 || tone == 2;
}

// No three level or three oblique tones in a row among the syllables whose tones are known.
bool TonesVary(const std::vector<int> &tones) {
    for (std::size_t i = 0; i + 2 < tones.size(); ++i) {
        const int a = tones[i], b = tones[i + 1], c = tones[i + 2];
        if (a == 0 || b == 0 || c == 0)
            continue;
        if (IsLevel(a) == IsLevel(b) && IsLevel(b) == IsLevel(c))
            return false;
    }
    return true;
}

bool InitialsVary(const std::vector<std::string_view> &initials) {
    for (std::size_t i = 0; i < initials.size(); ++i) {
        if (initials[i].empty())
            continue;
        if (std::count(initials.begin(), initials.end(), initials[i]) >= 3)
            return false;
    }
    return true;
}

int ElementIndex(const std::string &element) {
    for (std::size_t i = 0; i < kNameElements.size(); ++i)
        if (element == kNameElements[i])
            return static_cast<int>(i);
    return -1;
}

} // namespace

bool BetterSuggestion(const NameSuggestion &a, const NameSuggestion &b) {
    if (a.score != b.score)
        return a.score > b.score;
    if (a.repeats != b.repeats)
        return a.repeats < b.repeats;
    if (a.pinyin != b.pinyin)
        return a.pinyin < b.pinyin;
    return a.given < b.given;
}

std::string TonedSyllable(std::string_view syllable, int tone) {
    // Each vowel with its four marks; v is ü.
    static const std::pair<char, std::array<const char *, 5>> kMarks[] = {
        {'a', {"a", "ā", "á", "ǎ", "à"}}, {'e', {"e", "ē", "é", "ě", "è"}}, {'i', {"i", "ī", "í", "ǐ", "ì"}},
        {'o', {"o", "ō", "ó", "ǒ", "ò"}}, {'u', {"u", "ū", "ú", "ǔ", "ù"}}, {'v', {"ü", "ǖ", "ǘ", "ǚ", "ǜ"}},
    };
    auto is_vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'v'; };
    // The mark goes on a or e, on the o of ou, and otherwise on the last vowel.
    std::size_t at = syllable.find('a');
    if (at == std::string_view::npos)
        at = syllable.find('e');
    if (at == std::string_view::npos)
        at = syllable.find("ou");
    if (at == std::string_view::npos)
        for (std::size_t i = syllable.size(); i-- > 0;)
            if (is_vowel(syllable[i])) {
                at = i;
                break;
            }
    if (tone < 0 || tone > 4)
        tone = 0;
    std::string out;
    for (std::size_t i = 0; i < syllable.size(); ++i) {
        const char c = syllable[i];
        const char *written = nullptr;
        for (const auto &[vowel, marks] : kMarks)
            if (vowel == c)
                written = marks[static_cast<std::size_t>(i == at ? tone : 0)];
        out += written ? std::string(written) : std::string(1, c);
    }
    return out;
}

std::string_view SyllableInitial(std::string_view syllable) {
    if (syllable.size() >= 2 && (syllable[0] == 'z' || syllable[0] == 'c' || syllable[0] == 's') && syllable[1] == 'h')
        return syllable.substr(0, 2);
    if (syllable.empty() || std::string_view("aeiouv").find(syllable[0]) != std::string_view::npos)
        return {};
    return syllable.substr(0, 1);
}

std::map<std::string, std::string> ReadTalentVerdicts() {
    content::Query query(content::FileDbConnectionString());
    std::map<std::string, std::string> verdicts;
    query.Open("Select title, content from sancai");
    for (; !query.Eof(); query.Next()) {
        const std::string text =
            content::DescrambleText(query.Text(1), content::kScrambleKey, content::kScrambleRounds);
        static const std::string open = "（", close = "）";
        const std::size_t end = text.find(close);
        if (text.rfind(open, 0) == 0 && end != std::string::npos)
            verdicts.emplace(query.Text(0), text.substr(open.size(), end - open.size()));
    }
    return verdicts;
}

NameBook::NameBook(std::vector<NameChar> chars, std::map<std::string, std::string> talent_verdicts)
    : chars_(std::move(chars)), talent_verdicts_(std::move(talent_verdicts)) {}

NameBook NameBook::Load() {
    content::Query query(content::FileDbConnectionString());
    std::vector<NameChar> chars;
    std::set<std::string> seen;
    query.Open("Select hanzi, pinyin, element, sex, meaning from qiming");
    for (; !query.Eof(); query.Next()) {
        NameChar c;
        c.hanzi = query.Text(0);
        if (Utf8Characters(c.hanzi).size() != 1 || !seen.insert(c.hanzi).second)
            continue;
        std::tie(c.syllable, c.tone) = SplitPinyin(query.Text(1));
        c.element = query.Text(2);
        c.sex = query.Text(3);
        c.meaning = query.Text(4);
        c.strokes = CharacterStrokes(c.hanzi);
        if (c.strokes > 0)
            chars.push_back(std::move(c));
    }
    return NameBook(std::move(chars), ReadTalentVerdicts());
}

std::string NameBook::TalentVerdict(const std::string &talents) const {
    auto it = talent_verdicts_.find(talents);
    return it == talent_verdicts_.end() ? std::string() : it->second;
}

NameChar NameBook::CharOf(const std::string &hanzi) const {
    for (const auto &c : chars_)
        if (c.hanzi == hanzi)
            return c;
    NameChar c;
    c.hanzi = hanzi;
    c.strokes = CharacterStrokes(hanzi);
    if (c.strokes <= 0)
        throw NameWishError(StrokeTableMessage(hanzi));
    c.syllable = TableSyllable(hanzi);
    c.element = ElementOfNumber(c.strokes);
    c.sex = "通";
    return c;
}

NameSearch::NameSearch(const NameBook &book, const NameWish &wish) : book_(book), wish_(wish) {
    wish_.surname = Trim(wish.surname);
    wish_.with = Trim(wish.with);
    if (wish_.surname.empty())
        throw NameWishError("姓不能为空!");
    const auto surname_chars = Utf8Characters(wish_.surname);
    if (surname_chars.size() > 2)
        throw NameWishError("姓只能是一个或两个汉字!");
    if (wish_.sex != "男" && wish_.sex != "女")
        throw NameWishError("性别只能是男或女!");
    if (wish_.length != 1 && wish_.length != 2)
        throw NameWishError("名字只能是一个字或两个字!");
    if (!wish_.element.empty() && ElementIndex(wish_.element) < 0)
        throw NameWishError("五行只能是金、木、水、火、土之一!");
    if (Utf8Characters(wish_.with).size() > 1)
        throw NameWishError("必含的字只能是一个汉字!");

    // The surname's characters, their strokes and readings.
    std::string_view fixed_reading;
    for (const auto &r : kSurnameReadings)
        if (r.surname == wish_.surname)
            fixed_reading = r.pinyin;
    std::vector<std::string> fixed_syllables;
    for (std::size_t start = 0; !fixed_reading.empty() && start <= fixed_reading.size();) {
        std::size_t end = fixed_reading.find(' ', start);
        if (end == std::string_view::npos)
            end = fixed_reading.size();
        fixed_syllables.emplace_back(fixed_reading.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t k = 0; k < surname_chars.size(); ++k) {
        NameChar s;
        s.hanzi = surname_chars[k];
        s.strokes = CharacterStrokes(s.hanzi);
        if (s.strokes <= 0)
            throw NameWishError(StrokeTableMessage(s.hanzi));
        if (k < fixed_syllables.size()) {
            std::tie(s.syllable, s.tone) = SplitPinyin(fixed_syllables[k]);
        } else {
            auto listed = std::find_if(book.chars().begin(), book.chars().end(),
                                       [&](const NameChar &c) { return c.hanzi == s.hanzi; });
            if (listed != book.chars().end()) {
                s.syllable = listed->syllable;
                s.tone = listed->tone;
            } else {
                s.syllable = TableSyllable(s.hanzi);
            }
        }
        surname_.push_back(std::move(s));
    }

    // The candidates: the list's characters that suit the sex and are not the surname's; the wished character
    // whatever its sex, added when the list lacks it.
    chars_ = book.chars();
    std::size_t with_index = kNone;
    if (!wish_.with.empty()) {
        NameChar w = book.CharOf(wish_.with);
        for (std::size_t i = 0; i < chars_.size(); ++i)
            if (chars_[i].hanzi == w.hanzi)
                with_index = i;
        if (with_index == kNone) {
            chars_.push_back(std::move(w));
            with_index = chars_.size() - 1;
        }
    }
    std::vector<std::size_t> eligible;
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        const NameChar &c = chars_[i];
        const bool in_surname =
            std::any_of(surname_.begin(), surname_.end(), [&](const NameChar &s) { return s.hanzi == c.hanzi; });
        if (!in_surname && (c.sex == wish_.sex || c.sex == "通"))
            eligible.push_back(i);
    }

    int most = 0;
    for (const auto &c : chars_)
        most = std::max(most, c.strokes);
    for (const auto &s : surname_)
        most = std::max(most, s.strokes);
    good_.assign(4 * static_cast<std::size_t>(most) + 3, false);
    for (std::size_t n = 1; n < good_.size(); ++n)
        good_[n] = GridNumberVerdict(static_cast<int>(n)) == "吉";

    const bool single_surname = surname_.size() == 1;
    if (wish_.length == 1 && single_surname) {
        note_ = "单姓配单名，外格总是2（凶），没有四格皆吉的单名；请改选两个字的名字。";
    } else if (wish_.length == 1) {
        const int outer = surname_[0].strokes + 1;
        if (!good_[static_cast<std::size_t>(outer)])
            note_ = "复姓" + wish_.surname + "配单名，外格总是" + std::to_string(outer) + "（" +
                    std::string(GridNumberVerdict(outer)) + "），没有四格皆吉的单名；请改选两个字的名字。";
    }
    if (!note_.empty())
        return;

    if (wish_.length == 1) {
        blocks_.push_back({with_index == kNone ? eligible : std::vector<std::size_t>{with_index}, {}});
    } else if (with_index == kNone) {
        blocks_.push_back({eligible, eligible});
    } else {
        blocks_.push_back({{with_index}, eligible});
        blocks_.push_back({eligible, {with_index}});
    }
    for (const auto &b : blocks_)
        total_ += b.firsts.size() * std::max<std::size_t>(1, b.seconds.size());
    blocks_.erase(std::remove_if(blocks_.begin(), blocks_.end(), [](const Block &b) { return b.firsts.empty(); }),
                  blocks_.end());
}

bool NameSearch::Step(std::size_t budget, const std::function<void(NameSuggestion)> &found) {
    while (budget > 0 && block_ < blocks_.size()) {
        const Block &b = blocks_[block_];
        if (b.seconds.empty()) {
            Consider(b.firsts[i_], kNone, found);
            ++examined_;
            --budget;
            if (++i_ >= b.firsts.size()) {
                i_ = 0;
                ++block_;
            }
            continue;
        }
        // The person grid is the surname's last character and the first of the name: when it is not good, no
        // second character can help.
        if (j_ == 0) {
            const int person = surname_.back().strokes + chars_[b.firsts[i_]].strokes;
            if (!good_[static_cast<std::size_t>(person)]) {
                examined_ += b.seconds.size();
                --budget;
                j_ = b.seconds.size();
            }
        }
        for (; j_ < b.seconds.size() && budget > 0; ++j_, --budget, ++examined_)
            Consider(b.firsts[i_], b.seconds[j_], found);
        if (j_ >= b.seconds.size()) {
            j_ = 0;
            if (++i_ >= b.firsts.size()) {
                i_ = 0;
                ++block_;
            }
        }
    }
    return !Done();
}

void NameSearch::Consider(std::size_t first, std::size_t second, const std::function<void(NameSuggestion)> &found) {
    if (first == second)
        return;
    const NameChar &g1 = chars_[first];
    const NameChar *g2 = second == kNone ? nullptr : &chars_[second];
    PartStrokes p;
    p.s1 = surname_[0].strokes;
    p.s2 = surname_.size() > 1 ? surname_[1].strokes : 0;
    p.g1 = g1.strokes;
    p.g2 = g2 ? g2->strokes : 0;
    p.single_surname = surname_.size() == 1;
    p.single_given = g2 == nullptr;
    p.outer_two = p.single_surname && p.single_given;
    const std::array<int, 5> grid = GridNumbersOfStrokes(p);
    for (GridKind kind : {GridKind::Person, GridKind::Earth, GridKind::Total, GridKind::Outer}) {
        const int n = grid[static_cast<int>(kind)];
        if (n < 1 || static_cast<std::size_t>(n) >= good_.size() || !good_[static_cast<std::size_t>(n)])
            return;
    }
    int element_matches = 0;
    if (!wish_.element.empty()) {
        element_matches = (g1.element == wish_.element) + (g2 && g2->element == wish_.element);
        if (element_matches == 0)
            return;
    }
    std::string talents =
        GetThreeTalents(grid[static_cast<int>(GridKind::Heaven)], grid[static_cast<int>(GridKind::Person)],
                        grid[static_cast<int>(GridKind::Earth)]);
    std::string verdict = book_.TalentVerdict(talents);
    if (verdict != "大吉" && verdict != "吉")
        return;

    std::vector<int> tones;
    std::vector<std::string_view> initials;
    for (const auto &s : surname_) {
        tones.push_back(s.tone);
        initials.push_back(SyllableInitial(s.syllable));
    }
    for (const NameChar *g : {&g1, g2}) {
        if (!g)
            continue;
        tones.push_back(g->tone);
        initials.push_back(SyllableInitial(g->syllable));
    }

    NameSuggestion s;
    s.grid = grid;
    s.score = kScoreGrids + (verdict == "大吉" ? kScoreTalentsBest : kScoreTalentsGood) +
              kScoreElement * element_matches + (TonesVary(tones) ? kScoreTones : 0) +
              (InitialsVary(initials) ? kScoreInitials : 0);
    s.talents = std::move(talents);
    s.talents_verdict = std::move(verdict);
    for (const NameChar *g : {&g1, g2}) {
        if (!g)
            continue;
        s.given += g->hanzi;
        if (!s.pinyin.empty())
            s.pinyin += ' ';
        s.pinyin += TonedSyllable(g->syllable, g->tone);
        s.strokes.push_back(g->strokes);
    }
    int &first_seen = seen_first_[{s.score, first}];
    int &second_seen = seen_second_[{s.score, second}];
    s.repeats = second == kNone ? first_seen : std::max(first_seen, second_seen);
    ++first_seen;
    ++second_seen;
    found(std::move(s));
}

std::vector<NameSuggestion> SuggestNames(const NameBook &book, const NameWish &wish, std::size_t count) {
    NameSearch search(book, wish);
    std::vector<NameSuggestion> best;
    auto trim = [&] {
        if (count == 0 || best.size() <= count)
            return;
        std::nth_element(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(count), best.end(), BetterSuggestion);
        best.resize(count);
    };
    while (search.Step(1 << 16, [&](NameSuggestion s) { best.push_back(std::move(s)); }))
        if (count > 0 && best.size() > 4 * count + 1024)
            trim();
    trim();
    std::sort(best.begin(), best.end(), BetterSuggestion);
    return best;
}

} // namespace mingshu::numerology
