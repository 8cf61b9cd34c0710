// Quarne's application commands: each button of the main window runs one,
// and its handler calls one core operation. The handlers never fail towards
// the script; the operations report to the user themselves.
#include "depth/operations.h"
#include "host/bridge.h"
#include "host/et.h"
#include "host/host.h"
#include "model/operations.h"
#include "view/operations.h"
#include "process/operations.h"
#include "session/operations.h"

namespace {

// A handler runs its operation, ignoring its words, and succeeds with an empty
// result (an operation's own evaluations may have left one). Reset, Window
// and the start-up also switch command echoing off.
template <void (*operation)(), bool echoes = true>
int command(ClientData, Tcl_Interp* interp, int, const char**) {
  if (!echoes) Et_EvalTrace = 0;
  operation();
  Tcl_ResetResult(interp);
  return TCL_OK;
}

}  // namespace

// Every application command once, in creation order.
const EtCmd Et_CmdSet[] = {
    {"GvExit", command<callexitdlg>},
    {"GvSave", command<callsavedlg>},
    {"GvWerner", command<callwernerdlg>},
    {"GvAutocor", command<callautocordlg>},
    {"GvLocwav", command<calllocwavdlg>},
    {"GvHgrad", command<callhgraddlg>},
    {"GvAnsig1", command<callansigdlg>},
    {"GvExtEul", command<callexteuldlg>},
    {"GvEuler", command<calleulerdlg>},
    {"GvMSW", command<callmswdlg>},
    {"GvCalc", command<callcalcdlg>},
    {"GvProp", command<callpropdlg>},
    {"GvNewCor", command<callnewcordlg>},
    {"GvMovCor", command<callmovcordlg>},
    {"GvDelCor", command<calldelcordlg>},
    {"GvDelBod", command<calldelboddlg>},
    {"GvNewBod", command<callnewboddlg>},
    {"GvNewMod", command<callnewmoddlg>},
    {"GvEditMod", command<calleditmoddlg>},
    {"GvSwap", command<callswapdlg>},
    {"GvItGrav", command<callitgravdlg>},
    {"GvUpCont", command<callupcontdlg>},
    {"GvClearProf", command<callclearprofdlg>},
    {"GvSpline", command<callsplinedlg>},
    {"GvPsdGrv", command<callpsdgrvdlg>},
    {"GvPsdMag", command<callpsdmagdlg>},
    {"GvRedPol", command<callredpoldlg>},
    {"GvTerrace", command<callterracedlg>},
    {"GvClear", command<callcleardlg>},
    {"GvGeology", command<callgeologydlg>},
    {"GvReset", command<callresetdlg, false>},
    {"GvWindow", command<callwindowdlg, false>},
    {"GvResults", ET_COMMAND_GvResults},
    {"GvStart1", command<callquarnedlg, false>},
    {"GvUndo", command<callundodlg>},
    {"GvRedo", command<callredodlg>},
    {"GvFitGrav", command<callfitgravdlg>},
    {"GvFitMag", command<callfitmagdlg>},
    {nullptr, nullptr},
};

