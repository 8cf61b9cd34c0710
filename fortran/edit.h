// One field of Fortran formatted output: the numeric and character edit
// descriptors I, F, E (D), G and A, rendered as the gfortran runtime renders
// them for REAL*4 and INTEGER*4 values (round to nearest on the exact binary
// value, overflow asterisks, the optional leading zero, negative zero,
// Infinity/NaN texts, the G choice between fixed and exponent form).
#pragma once

namespace fortran {

// Sign control: S (the processor's choice: no plus sign), SP, SS.
enum class SignMode : unsigned char { Processor, Plus, Suppress };

// Largest field an edit function writes (w = 0, "minimal width", included).
constexpr int kEditMax = 320;

// Each function writes its field into `field` (room for kEditMax characters,
// no NUL) and returns the field length: w, or the minimal width when w is 0
// (I0, F0.d). k is the scale factor (kP), e the exponent digits (0: absent).
int edit_i(char* field, int w, int m, int value, SignMode sign);   // m < 0: Iw
int edit_f(char* field, int w, int d, int k, float value, SignMode sign);
int edit_e(char* field, int w, int d, int e, int k, char letter, float value,
           SignMode sign);
int edit_g(char* field, int w, int d, int e, int k, float value, SignMode sign);

}  // namespace fortran
