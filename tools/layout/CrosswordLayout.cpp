// The crossword layout tool: lays out the challenges' word lists with the game's own generator for the content
// build. Reads "<id>\t<WORD,WORD,...>" lines and writes "<id>\t<arrangement>\t<placed>/<total>" lines; each
// record is laid out from its own seed, so one record's words never change another's layout.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "board/CrosswordsAlgorithm.h"
#include "platform/engine/Random.h"

namespace {

int Usage() {
    std::cerr << "usage: wl_crossword_layout [--seed N] [--tries N] [--size D] < records\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 20261230;
    int tries = 200;
    float size = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--seed")
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--tries")
            tries = std::atoi(argv[++i]);
        else if (arg == "--size")
            size = std::strtof(argv[++i], nullptr);
        else
            return Usage();
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        const auto fields = SplitList(line, '\t');
        if (fields.size() != 2) {
            std::cerr << "wl_crossword_layout: not \"<id>\\t<words>\": " << line << "\n";
            return 1;
        }
        const auto words = SplitList(fields[1], ',');
        wl::Random::InitState(seed + std::strtoull(fields[0].c_str(), nullptr, 10));
        const auto layout = CrosswordsAlgorithm::Generate(words, size, tries);
        if (const std::string fault = CrosswordsAlgorithm::LayoutFault(layout.words); !fault.empty()) {
            std::cerr << "wl_crossword_layout: record " << fields[0] << " was laid out wrongly: " << fault << "\n";
            return 1;
        }
        std::cout << fields[0] << "\t" << CrosswordsAlgorithm::ArrangementText(layout.words) << "\t"
                  << layout.words.size() << "/" << words.size() << "\n";
    }
    return 0;
}
