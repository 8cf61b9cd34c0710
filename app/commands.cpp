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

// A handler that ignores its words, runs the operation and succeeds with an
// empty result (an operation's own evaluations may have left one).
#define ET_HANDLER(command, operation)                                          \
  int ET_COMMAND_##command(ClientData, Tcl_Interp* interp, int, const char**) { \
    operation();                                                                \
    Tcl_ResetResult(interp);                                                    \
    return TCL_OK;                                                              \
  }

// These three also switch command echoing off.
#define ET_HANDLER_UNTRACED(command, operation)                                 \
  int ET_COMMAND_##command(ClientData, Tcl_Interp* interp, int, const char**) { \
    Et_EvalTrace = 0;                                                           \
    operation();                                                                \
    Tcl_ResetResult(interp);                                                    \
    return TCL_OK;                                                              \
  }

ET_HANDLER(GvExit, callexitdlg)
ET_HANDLER(GvSave, callsavedlg)
ET_HANDLER(GvWerner, callwernerdlg)
ET_HANDLER(GvAutocor, callautocordlg)
ET_HANDLER(GvLocwav, calllocwavdlg)
ET_HANDLER(GvHgrad, callhgraddlg)
ET_HANDLER(GvAnsig1, callansigdlg)
ET_HANDLER(GvExtEul, callexteuldlg)
ET_HANDLER(GvEuler, calleulerdlg)
ET_HANDLER(GvMSW, callmswdlg)
ET_HANDLER(GvCalc, callcalcdlg)
ET_HANDLER(GvProp, callpropdlg)
ET_HANDLER(GvNewCor, callnewcordlg)
ET_HANDLER(GvMovCor, callmovcordlg)
ET_HANDLER(GvDelCor, calldelcordlg)
ET_HANDLER(GvDelBod, calldelboddlg)
ET_HANDLER(GvNewBod, callnewboddlg)
ET_HANDLER(GvNewMod, callnewmoddlg)
ET_HANDLER(GvEditMod, calleditmoddlg)
ET_HANDLER(GvSwap, callswapdlg)
ET_HANDLER(GvItGrav, callitgravdlg)
ET_HANDLER(GvUpCont, callupcontdlg)
ET_HANDLER(GvClearProf, callclearprofdlg)
ET_HANDLER(GvSpline, callsplinedlg)
ET_HANDLER(GvPsdGrv, callpsdgrvdlg)
ET_HANDLER(GvPsdMag, callpsdmagdlg)
ET_HANDLER(GvRedPol, callredpoldlg)
ET_HANDLER(GvTerrace, callterracedlg)
ET_HANDLER(GvClear, callcleardlg)
ET_HANDLER(GvGeology, callgeologydlg)
ET_HANDLER_UNTRACED(GvReset, callresetdlg)
ET_HANDLER_UNTRACED(GvWindow, callwindowdlg)
ET_HANDLER_UNTRACED(GvStart1, callquarnedlg)

}  // namespace

const EtCmd Et_CmdSet[] = {
    {"GvExit", ET_COMMAND_GvExit},
    {"GvSave", ET_COMMAND_GvSave},
    {"GvWerner", ET_COMMAND_GvWerner},
    {"GvAutocor", ET_COMMAND_GvAutocor},
    {"GvLocwav", ET_COMMAND_GvLocwav},
    {"GvHgrad", ET_COMMAND_GvHgrad},
    {"GvAnsig1", ET_COMMAND_GvAnsig1},
    {"GvExtEul", ET_COMMAND_GvExtEul},
    {"GvEuler", ET_COMMAND_GvEuler},
    {"GvMSW", ET_COMMAND_GvMSW},
    {"GvCalc", ET_COMMAND_GvCalc},
    {"GvProp", ET_COMMAND_GvProp},
    {"GvNewCor", ET_COMMAND_GvNewCor},
    {"GvMovCor", ET_COMMAND_GvMovCor},
    {"GvDelCor", ET_COMMAND_GvDelCor},
    {"GvDelBod", ET_COMMAND_GvDelBod},
    {"GvNewBod", ET_COMMAND_GvNewBod},
    {"GvNewMod", ET_COMMAND_GvNewMod},
    {"GvEditMod", ET_COMMAND_GvEditMod},
    {"GvSwap", ET_COMMAND_GvSwap},
    {"GvItGrav", ET_COMMAND_GvItGrav},
    {"GvUpCont", ET_COMMAND_GvUpCont},
    {"GvClearProf", ET_COMMAND_GvClearProf},
    {"GvSpline", ET_COMMAND_GvSpline},
    {"GvPsdGrv", ET_COMMAND_GvPsdGrv},
    {"GvPsdMag", ET_COMMAND_GvPsdMag},
    {"GvRedPol", ET_COMMAND_GvRedPol},
    {"GvTerrace", ET_COMMAND_GvTerrace},
    {"GvClear", ET_COMMAND_GvClear},
    {"GvGeology", ET_COMMAND_GvGeology},
    {"GvReset", ET_COMMAND_GvReset},
    {"GvWindow", ET_COMMAND_GvWindow},
    {"GvResults", ET_COMMAND_GvResults},
    {"GvStart1", ET_COMMAND_GvStart1},
    {nullptr, nullptr},
};
