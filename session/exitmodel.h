// The open model on exit.
#pragma once

// A changed model (iopn 3) is written when the user answers Yes to "save
// changes to model file?" (otherwise iopn becomes 0 and the model file stays
// as it was when opened); a new model (iopn 1) is written without asking.
void exitmodel();

// The console lines of the model exitmodel wrote: "new model written to "
// and the name; or "edited model written to " and the name, the backup made
// when the model was opened (unless the model file is its own backup name,
// as survey.bak is) and an empty line. Nothing when no model was written.
void exitmodelreport();
