// names from the command line: the line format, the count, the messages and exit statuses. The program runs from
// a folder of its own beside a small database with a fixture name list, so the lines do not move with the list.
#include "cli/run_cli.h"
#include "common/files.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using mingshu::testing::CliResult;
using mingshu::testing::ReadFile;
using mingshu::testing::ShellQuote;
using mingshu::testing::TempDir;

namespace {

// Runs a copy of mingshu-cli whose program directory holds `database` as KelFile.dll (none when empty).
CliResult RunIn(const std::vector<std::string> &args, const std::string &database = MINGSHU_NAMES_FIXTURE_DB) {
    const TempDir dir("names-cli");
    fs::copy_file(fs::path(MINGSHU_BIN_DIR) / "mingshu-cli", dir.path() / "mingshu-cli");
    if (!database.empty())
        fs::copy_file(database, dir.path() / "KelFile.dll");
    std::string cmd = ShellQuote(dir.str("mingshu-cli"));
    for (const auto &a : args)
        cmd += " " + ShellQuote(a);
    cmd += " </dev/null >" + dir.str("out") + " 2>" + dir.str("err");
    CliResult r;
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = ReadFile(dir.path() / "out");
    r.err = ReadFile(dir.path() / "err");
    return r;
}

int Lines(const std::string &text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CliNames, OneSuggestionALineBestFirst) {
    // 司马 (5 + 10 strokes) with one character: 天 15, 外 6 for every name.
    const auto r = RunIn({"names", "--surname", "司马", "--sex", "男", "--length", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "嘉\tjiā\t15 15 24 29 6\t土火土\t80\n"
                     "瑞\truì\t15 15 24 29 6\t土火土\t80\n"
                     "睿\truì\t15 15 24 29 6\t土火土\t80\n"
                     "宇\tyǔ\t15 7 16 21 6\t土土金\t70\n"
                     "安\tān\t15 7 16 21 6\t土土金\t70\n");

    const auto gbk = RunIn({"--gbk", "names", "--surname", "司马", "--sex", "男", "--length", "1", "--count", "1"});
    EXPECT_EQ(gbk.status, 0);
    EXPECT_EQ(gbk.out, "\xBC\xCE\t"
                       "ji\xA8\xA1\t15 15 24 29 6\t\xCD\xC1\xBB\xF0\xCD\xC1\t80\r\n"); // 嘉 jiā 土火土
}

TEST(CliNames, TwentyByDefaultAndTheCountTakesTheBest) {
    const auto all = RunIn({"names", "--surname", "赵", "--sex", "男", "--count", "1000"});
    ASSERT_EQ(all.status, 0);
    ASSERT_GT(Lines(all.out), 20);
    const auto plain = RunIn({"names", "--surname", "赵", "--sex", "男"});
    EXPECT_EQ(Lines(plain.out), 20);
    EXPECT_EQ(all.out.rfind(plain.out, 0), 0u);
    const auto five =
        RunIn({"names", "--surname", "赵", "--sex", "男", "--count", "5", "--with", "淼", "--element", "水"});
    EXPECT_EQ(Lines(five.out), 5);
    for (const auto &line : mingshu::SplitLines(five.out)) {
        if (!line.empty()) {
            EXPECT_NE(line.substr(0, line.find('\t')).find("淼"), std::string::npos) << line;
        }
    }
}

TEST(CliNames, RejectedOptionsAndAWishNoNameCanMeet) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // the whole message, or its start for usage errors
    } cases[] = {
        {{"--sex", "男"}, 2, "names needs --surname"},
        {{"--surname", "张"}, 2, "names needs --sex"},
        {{"--surname", "张", "--sex", "男", "--given", "浩"}, 2, "unknown option: --given"},
        {{"--surname", "张", "--sex", "中"}, 1, "性别只能是男或女!\n"},
        {{"--surname", "", "--sex", "男"}, 1, "姓不能为空!\n"},
        {{"--surname", "Li", "--sex", "男"}, 1, "“L”不在笔画表中，请输入汉字姓名!\n"},
        {{"--surname", "张", "--sex", "男", "--length", "3"}, 1, "名字只能是一个字或两个字!\n"},
        {{"--surname", "张", "--sex", "男", "--element", "风"}, 1, "五行只能是金、木、水、火、土之一!\n"},
        {{"--surname", "张", "--sex", "男", "--element", ""}, 1, "五行只能是金、木、水、火、土之一!\n"},
        {{"--surname", "张", "--sex", "男", "--with", "浩宇"}, 1, "必含的字只能是一个汉字!\n"},
        {{"--surname", "张", "--sex", "男", "--count", "0"}, 1, "建议的个数须为正整数!\n"},
        {{"--surname", "张", "--sex", "男", "--count", "-3"}, 1, "建议的个数须为正整数!\n"},
        {{"--surname", "张", "--sex", "男", "--count", "99999999999"}, 1, "建议的个数须为正整数!\n"},
        // Nothing to suggest is no error: the reason goes to standard error.
        {{"--surname", "张", "--sex", "男", "--length", "1"},
         0,
         "单姓配单名，外格总是2（凶），没有四格皆吉的单名；请改选两个字的名字。\n"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> args = {"names"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunIn(args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    }
}

TEST(CliNames, AMissingDatabaseIsAContentFault) {
    const auto r = RunIn({"names", "--surname", "张", "--sex", "男"}, "");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
}

} // namespace
