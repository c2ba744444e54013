// Changes a file's bytes at random, in the ways that damage and careless editing change real files.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace zk::fuzz {

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // One to several changes to a copy of `input`; `other` is spliced in now and then.
    std::string Mutate(const std::string& input, const std::string& other);

    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : random_() % limit; }

private:
    void ChangeOnce(std::string& bytes, const std::string& other);

    std::mt19937 random_;
};

}  // namespace zk::fuzz
