/*
 * Checks how a CalcOutcome collects the writes, value and warnings of a calculation. Run performs
 * the main step and turns a fault into a stored failure; Add then runs optional extras, each
 * undone on its own if it throws, with a NotComputed warning in its place. The last test sorts
 * lists of writes into answers, messages and neither.
 */
#include "common/outcome.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

// Beyond the double range, so that its square overflows the extended one.
constexpr Extended kHuge = 1e4000_x;

// A step that writes two results and sets its value, as every Calculate does.
CalcOutcome<int> Computed() {
    CalcOutcome<int> out;
    out.Run([](auto& o) {
        o.Clear("Label1");
        o.Write("Edit1", "1,0");
        o.values = 1;
    });
    return out;
}

TEST(Outcome, AnAdditionThatFaultsCostsOnlyItself) {
    CalcOutcome<int> out = Computed();
    out.Add("first", [](auto& a) { a.warnings.push_back({WarningKind::CannotBlend}); });
    // Writes a line and a warning before it faults, so that there is something to take back.
    // Squaring 1e4000 gives 1e8000, beyond the extended maximum, so the second warning is never
    // added.
    out.Add("faulting", [](auto& a) {
        a.Write("Extra_L", "half a line");
        a.warnings.push_back({WarningKind::BleedDown});
        const Real huge = kHuge;
        a.warnings.push_back({WarningKind::CannotBlend, {}, {{"x", (huge * huge).value()}}});
    });
    out.Add("last", [](auto& a) { a.Write("Extra_L", "a whole line"); });

    ASSERT_TRUE(out.values.has_value());
    EXPECT_EQ(*out.values, 1);
    EXPECT_FALSE(out.failure.has_value());
    ASSERT_EQ(out.shown.size(), 3u);
    EXPECT_EQ(out.shown[1].text, "1,0");
    EXPECT_EQ(out.shown[2].text, "a whole line"); // the faulting addition's line is taken back
    ASSERT_EQ(out.warnings.size(), 2u);
    EXPECT_EQ(out.warnings[0].kind, WarningKind::CannotBlend);
    EXPECT_EQ(out.warnings[1].kind, WarningKind::NotComputed);
    EXPECT_EQ(out.warnings[1].subject, "faulting");
}

TEST(Outcome, AnAdditionBesideAFailureKeepsTheFailure) {
    CalcOutcome<int> out;
    out.Run([](auto& o) {
        o.Write("Edit1", "");
        // The division faults before the assignment, so values stays empty, while the earlier
        // write remains in shown.
        o.values = Real(1) / Real(0) == Real(0) ? 1 : 2;
    });
    ASSERT_TRUE(out.failure.has_value());
    out.Add("why", [](auto& a) {
        // Throws only when it sees the failure, so the single warning below proves that additions
        // still run after a failed Run.
        if (a.failure)
            throw std::runtime_error("cannot say why");
    });
    EXPECT_FALSE(out.values.has_value());
    EXPECT_EQ(out.failure->message, "Gleitkommadivision durch Null");
    EXPECT_EQ(out.shown.size(), 1u);
    ASSERT_EQ(out.warnings.size(), 1u);
    EXPECT_EQ(out.warnings[0].kind, WarningKind::NotComputed);
}

TEST(Outcome, WhatAnswersTheEntries) {
    const std::vector<ControlWrite> cleared = {{"Label33", "", WriteKind::Clearing},
                                               {"Note_L", "", WriteKind::Clearing}};
    EXPECT_FALSE(Answers(cleared));
    EXPECT_FALSE(MessageInstead(cleared));
    const std::vector<ControlWrite> message = {{"Label33", "", WriteKind::Clearing},
                                               {"Edit2", "60,0", WriteKind::Entry},
                                               {"Label33", "does not add up", WriteKind::Message}};
    // An entry written beside the message does not count as an answer either.
    EXPECT_FALSE(Answers(message));
    EXPECT_TRUE(MessageInstead(message));
    EXPECT_TRUE(Answers({{"Edit7", ""}})); // an empty gas name is an answer too
}

} // namespace
} // namespace marivo
