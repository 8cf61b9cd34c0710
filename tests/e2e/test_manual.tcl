# The user's manual shown by Help: every button of the menus and every
# dialog title of the running program occurs in it, its sections come in
# order, and it keeps its fixed columns and CRLF line ends.
source [file join [file dirname [info script]] driver.tcl]

e2e::start
e2e::startup

# The manual as the program reads it (the built-in file).
set manual [e2e::send {set f [open quarne.hlp]; set t [read $f]; close $f; set t}]
set raw [e2e::send {set f [open quarne.hlp]; fconfigure $f -translation binary; set t [read $f]; close $f; set t}]

e2e::test "every menu button and popup entry is described" {
    set labels [e2e::send {
        set r {}
        foreach frame {.f.bf1 .f.bf2 .f.bf3 .f.bf4 .f.bf5 .f.bf6} {
            foreach b [pack slaves $frame] { lappend r [$b cget -text] }
        }
        for {set i 0} {$i <= [.f.c.popmenu index end]} {incr i} {
            if {[.f.c.popmenu type $i] eq "command"} { lappend r [.f.c.popmenu entrycget $i -label] }
        }
        set r
    }]
    e2e::expect 1 [expr {[llength $labels] >= 50}] "labels read: $labels"
    foreach label [lsort -unique $labels] {
        # As a word of its own: "Clear" must not be found inside "ClrProf".
        e2e::expect 1 [regexp "(^|\[^A-Za-z\])[string map {. \\.} $label](\[^A-Za-z\]|$)" $::manual] \
            "button \"$label\""
    }
}

e2e::test "every dialog and window title is named" {
    set titles [e2e::send {
        set r {}
        foreach p [info procs] {
            foreach {- t} [regexp -all -inline \
                    {(?:DialogBegin|ModelFileDialog|textdisplay_create|-title) "([^"]+)"} [info body $p]] {
                lappend r $t
            }
        }
        lsort -unique $r
    }]
    e2e::expect 1 [expr {[llength $titles] >= 18}] "titles read: $titles"
    foreach t $titles {
        e2e::expect 1 [expr {[string first "\"$t\"" $::manual] >= 0}] "title \"$t\" in quotes"
    }
}

e2e::test "the sections come in order" {
    set at -1
    foreach heading {"1. STARTING QUARNE" "2. PROFILE FILES" "3. THE COMMAND FILE" "4. THE SCREEN"
                     "5. OPENING MENU" "6. PROFILE MENU" "7. MODEL MENU" "8. DEPTH MENU"
                     "9. MODEL-EDIT MENU" "10. FILES" "11. REFERENCES"} {
        set i [string first "\n$heading\n" $::manual]
        e2e::expect 1 [expr {$i > $at}] "\"$heading\" after the one before"
        set at $i
    }
}

e2e::test "CRLF line ends, fixed columns of at most 79 characters, plain ASCII" {
    set lines [split [string trimright $::raw \n] \n]
    set bad {}
    foreach line $lines {
        if {[string index $line end] ne "\r" || [string length $line] > 80
                || [regexp {[\t\x80-\uffff]} $line]} {
            lappend bad $line
        }
    }
    e2e::expect {} $bad "lines without CRLF, too long, or with tabs or non-ASCII"
    e2e::expect 1 [expr {[llength $lines] > 400}] "a manual, not a summary"
}

# The lines of the manual after the line that matches pattern, up to the
# next blank line, without their two-blank indent.
proc example {pattern} {
    set lines [split [string map [list \r {}] $::manual] \n]
    set i [lsearch -regexp $lines $pattern]
    set out {}
    foreach line [lrange $lines [expr {$i + 1}] end] {
        if {[string trim $line] eq ""} break
        append out [string range $line 2 end] \n
    }
    return $out
}

e2e::test "the geology and cross-section examples draw as the manual says" {
    set geo [example {^  \.\.\.\.\+\.\.\.\.1}]
    set sect [example {^  Example \(a horizon of three points and a fault of two\)}]
    e2e::expect 3 [llength [split [string trim $geo] \n]] "three geology records: $geo"
    foreach {name text} [list ex.geo $geo ex.sec $sect] {
        set f [open [file join [e2e::dir] $name] w]
        puts -nonewline $f $text
        close $f
    }
    e2e::invoke .f.bf1.b105
    e2e::answer_dialog {1 ex.geo 2 ex.sec}
    set gray [e2e::send {lmap i [.f.c find all] {
        if {[.f.c type $i] ne "line" || [.f.c itemcget $i -fill] ne "LightGray"} continue
        .f.c coords $i
    }}]
    # Two lines a record, then a polyline of two segments and one of one.
    e2e::expect 9 [llength $gray] "light gray lines: $gray"
    e2e::expect 1 [expr {[lrange [lindex $gray 6] 2 3] eq [lrange [lindex $gray 7] 0 1]}] "the horizon is joined"
}

e2e::finish
