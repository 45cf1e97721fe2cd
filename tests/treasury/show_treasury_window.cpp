// show_treasury_window FOLDER [TAB]: opens the treasury window on FOLDER/Data (for example a
// folder made by `makedata FOLDER --demo`), to look at it (not a test, not installed).
#include "treasury/treasury_window.h"
#include "window_viewer.h"

int main(int argc, char** argv)
{
    return runWindowViewer(argc, argv, "show_treasury_window FOLDER [TAB]",
                           [](Env& env, const QStringList& args) { openTreasuryWindow(env, args.value(0).toInt()); });
}
