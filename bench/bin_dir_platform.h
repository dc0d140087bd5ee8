// The benchmark programs read the databases of the build's program directory.
#pragma once

#include <string>

namespace mingshu::bench {

// A platform of the given kind whose program directory is the build's.
template <typename Platform> class BinDir : public Platform {
public:
    std::string programDirectory() override { return std::string(MINGSHU_BIN_DIR) + "/"; }
};

// The same, with the message boxes of a window platform kept quiet.
template <typename Platform> class QuietBinDir : public BinDir<Platform> {
public:
    void showInfo(const std::string &) override {}
    void showError(const std::string &) override {}
};

} // namespace mingshu::bench
