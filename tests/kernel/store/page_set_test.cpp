#include "kernel/store/page_set.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

namespace zk {
namespace {

// Pages taken in and left out at random, mostly near the lowest as a store's pages fill and free, across several words
// and past the end of those it holds: the lowest is always the lowest of an ordered set given the same.
TEST(PageSet, GivesTheLowestPageAsAnOrderedSetWould) {
    for (const int pages : {3, 64, 200, 5000}) {
        PageSet set;
        std::set<int> rule;
        std::mt19937 random(static_cast<unsigned>(pages));
        for (int step = 0; step < 20'000; ++step) {
            const int page = random() % 4 == 0 ? static_cast<int>(random() % pages)
                                               : (rule.empty() ? 0 : *rule.begin()) + static_cast<int>(random() % 3);
            const bool included = random() % 2 == 0;
            set.Include(page, included);
            if (included) {
                rule.insert(page);
            } else {
                rule.erase(page);
            }
            const std::optional<int> lowest = rule.empty() ? std::nullopt : std::optional(*rule.begin());
            ASSERT_EQ(set.Lowest(), lowest) << "at step " << step << " of " << pages << " pages";
            if (step % 5000 == 4999) set.Clear(), rule.clear();
        }
    }
}

}  // namespace
}  // namespace zk
