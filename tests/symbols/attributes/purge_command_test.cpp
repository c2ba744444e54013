/*
 * Drives the purge command from a menu key, once with a question and a report and once without
 * either. Begin registers the command, waits at a point prompt and presses F1, which starts
 * PurgeSymbols with the wanted arguments. What is left is read with Names, and the report from the
 * message line.
 */
#include "symbols/attributes/purge_command.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/attributes/register.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;

class PurgeCommand : public test::CommandTest {
protected:
    // The menu stays in place after the command ends, so a test may press F1 again without a
    // second Begin.
    void Begin(bool report) {
        RegisterPurgeSymbols();
        Run([this, report] {
            return AskPoint(Menu().On(Key::F1,
                                      [this, report] {
                                          args_.report = report;
                                          return Next::Start(StateId::PurgeSymbols, args_);
                                      }),
                            {}, {});
        });
        Press(Key::F1);
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const TSymbolRec& symbol : Symbols(drawing)) names.push_back(symbol.name.str());
        return names;
    }

    // Kept in the fixture, as the menu's action fills it in when the key is pressed, after the
    // prompt was set up.
    PurgeSymbolsArgs args_;
};

TEST_F(PurgeCommand, AsksAndReportsHowManyWereDeleted) {
    test::PlaceReference(test::MakeSymbol(drawing, "Used"));
    test::MakeSymbol(drawing, "Spare");
    Begin(true);
    Type("n");
    // The answer "n" leaves even the unused symbol.
    EXPECT_THAT(Names(), ElementsAre("Used", "Spare"));
    Press(Key::F1);
    Type("y");
    // Used is placed and stays; Spare has no reference and goes.
    EXPECT_THAT(Names(), ElementsAre("Used"));
    EXPECT_EQ(GetErrLineText(), "1 symbol was deleted.");
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
}

TEST_F(PurgeCommand, PurgesAtOnceWithoutTheReport) {
    test::MakeSymbol(drawing, "Spare");
    test::MakeSymbol(drawing, "Other");
    // Clears the line first, so that the empty text below shows that this purge wrote no message.
    wrterr("");
    Begin(false);
    EXPECT_THAT(Names(), testing::IsEmpty());
    EXPECT_EQ(GetErrLineText(), "");
}

}  // namespace
}  // namespace zk
