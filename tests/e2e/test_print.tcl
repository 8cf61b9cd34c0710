# Printing a black-background display: the frame, axes and labels, white on
# the screen, must print dark on white paper; with Ghostscript the popup menu
# also writes print.pdf.
source [file join [file dirname [info script]] driver.tcl]

e2e::start
e2e::startup startx 0 delx 1 nobs 41

# Ghostscript's rendering of a file as grey levels: {dark white total}, dark
# below 64 of 255 and white above 240.
proc render {path} {
    set pgm [file join [e2e::dir] render.pgm]
    exec gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r36 -sOutputFile=$pgm $path
    set data [e2e::readfile $pgm]
    # Header: P5, a comment line, width, height, maximum, each after white space.
    regexp -indices {^P5\s+(#[^\n]*\n)?\d+\s+\d+\s+\d+\s} $data header
    binary scan [string range $data [expr {[lindex $header 1] + 1}] end] cu* levels
    set dark 0
    set white 0
    foreach v $levels {
        if {$v < 64} { incr dark } elseif {$v > 240} { incr white }
    }
    list $dark $white [llength $levels]
}

e2e::test "print.ps of a black display shows dark frame and labels on white" {
    e2e::expect black [e2e::send {.f.c cget -background}]
    e2e::send {.f.c.popmenu invoke {Print to print.ps}}
    lassign [render [file join [e2e::dir] print.ps]] dark white total
    e2e::expect 1 [expr {$white > 0.8 * $total}] "white paper: $white of $total"
    e2e::expect 1 [expr {$dark > 200}] "dark frame and label pixels: $dark"
    set ps [e2e::workfile print.ps]
    e2e::expect 0 [regexp {1(\.0+)? 1(\.0+)? 1(\.0+)? setrgbcolor\s+[^\n]*\n[^\n]*(Distance|Amplitude)} $ps] \
        "labels not in white"
}

e2e::test "print.pdf is written by Ghostscript and renders the same marks" {
    if {[auto_execok gs] eq ""} {
        e2e::fail "Ghostscript is not installed"
        return
    }
    e2e::expect 0 [e2e::workfile_exists print.pdf]
    e2e::send {.f.c.popmenu invoke {Print to print.pdf}}
    e2e::expect_match "%PDF-*" [string range [e2e::workfile print.pdf] 0 7]
    lassign [render [file join [e2e::dir] print.pdf]] dark white total
    e2e::expect 1 [expr {$white > 0.8 * $total && $dark > 200}] "rendered: $dark dark, $white white of $total"
}

e2e::test "a white-background display prints as shown" {
    e2e::start
    e2e::startup startx 0 delx 1 nobs 41 background White
    e2e::expect white [e2e::send {.f.c cget -background}]
    e2e::send {.f.c.popmenu invoke {Print to print.ps}}
    lassign [render [file join [e2e::dir] print.ps]] dark white total
    e2e::expect 1 [expr {$white > 0.8 * $total && $dark > 200}] "rendered: $dark dark, $white white of $total"
}

e2e::finish
