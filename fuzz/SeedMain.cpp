/*
 * Writes each seed that MakeSeeds returns to a file of its own, numbered from seed-0, in the
 * folder given as the only argument.
 */
#include "Common/PImage/core/CDIBFactory.h"
#include "fuzz/Seeds.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }

    SetDIBFactory(std::make_shared<CDIBFactory>());
    for (int number = 0; const std::vector<std::uint8_t>& seed : MakeSeeds()) {
        const std::string path = std::string(argv[1]) + "/seed-" + std::to_string(number++);
        std::ofstream file(path, std::ios::binary);
        // Flushing here brings a full disk to light, which the stream's destructor would pass over
        // in silence.
        if (!file.write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed)).flush()) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
