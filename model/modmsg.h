// Notices of the model operations: an information box with an OK button
// (box type 2, icon 2, default button 1) titled "Quarne".
#pragma once

void modmessage(const char* text);
