// tavlor-calc's --jobs and the pool its cases are worked on: the threads asked for, a value
// that is no number of threads refused, each case handed back in the order given whatever
// thread did it and however long it took, no more cases in flight than the window, and a
// case's failure raised in its turn, after the cases before it.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "calc/calculation_list.h"
#include "calc/case_pool.h"
#include "calc/command_line.h"
#include "calc_test_support.h"

using namespace tavlor;
using namespace scenario;

namespace {

TEST(CalcJobs, TheThreadsAskedFor) {
    const struct {
        std::string value;
        std::size_t jobs;  // 0: refused
    } cases[] = {
        {"1", 1}, {"4", 4}, {" 3 ", 3}, {"256", 256}, {"257", MostJobs}, {"99999999999999999999999", MostJobs},
        {"0", 0}, {"000", 0}, {"-2", 0}, {"+2", 0}, {"2.5", 0}, {"two", 0}, {"", 0}, {"4x", 0},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> arguments{"steam-properties", "--pressure", "125", "--jobs", c.value};
        if (c.jobs == 0) {
            EXPECT_THROW(read_command_line(arguments, calculations()), CommandLineError) << c.value;
            const CalcRun calc = run_calc(arguments);
            EXPECT_EQ(calc.status, 2) << c.value;
            EXPECT_NE(calc.err.find("--jobs: \"" + c.value + "\" is refused; it takes a whole number of threads, 1 or more"),
                      std::string::npos)
                << calc.err;
        } else {
            EXPECT_EQ(read_command_line(arguments, calculations()).jobs, c.jobs) << c.value;
        }
    }
    EXPECT_EQ(read_command_line({"steam-properties", "--pressure", "125"}, calculations()).jobs, 0u);
    EXPECT_GE(usable_cores(), 1u);
}

// Runs `cases` cases through a pool, each case taking longer the lower its number in each turn
// of the threads, so that later cases are often done first; gives the order they came back in.
std::vector<int> handed_back(std::size_t threads, std::size_t window, int cases) {
    std::vector<int> slots, order;
    CasePool pool(threads, window, [&](std::size_t slot, std::size_t) {
        std::this_thread::sleep_for(std::chrono::microseconds(50 * (3 - slots[slot] % 4)));
    });
    slots.resize(pool.window());
    EXPECT_GE(pool.window(), window);
    EXPECT_EQ(pool.window() % threads, 0u);
    int given = 0;
    while (given < cases || !pool.empty()) {
        while (given < cases && !pool.full()) slots[pool.next_slot()] = given++, pool.give();
        order.push_back(slots[pool.oldest()]);
        pool.release();
    }
    return order;
}

TEST(CalcJobs, CasesComeBackInTheirOrder) {
    const struct {
        std::size_t threads, window;
        int cases;
    } runs[] = {{1, 16, 40}, {4, 64, 300}, {3, 4, 100}, {8, 8, 5}, {2, 1, 33}};
    for (const auto& r : runs) {
        std::vector<int> expected(static_cast<std::size_t>(r.cases));
        for (int k = 0; k < r.cases; ++k) expected[static_cast<std::size_t>(k)] = k;
        EXPECT_EQ(handed_back(r.threads, r.window, r.cases), expected) << r.threads << " threads, window " << r.window;
    }
}

TEST(CalcJobs, ACaseThatRaisesRaisesInItsTurn) {
    for (const std::size_t threads : {1u, 4u}) {
        std::vector<int> slots;
        std::vector<int> order;
        CasePool pool(threads, 8, [&](std::size_t slot, std::size_t) {
            if (slots[slot] == 13) throw std::runtime_error("case 13");
        });
        slots.resize(pool.window());
        int given = 0;
        try {
            while (given < 40 || !pool.empty()) {
                while (given < 40 && !pool.full()) slots[pool.next_slot()] = given++, pool.give();
                order.push_back(slots[pool.oldest()]);
                pool.release();
            }
            ADD_FAILURE() << "nothing raised, " << threads << " threads";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "case 13");
        }
        ASSERT_EQ(order.size(), 13u) << threads << " threads";
        EXPECT_EQ(order.back(), 12);
    }
}

}  // namespace
