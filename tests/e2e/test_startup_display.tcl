# The start-up through the real dialog up to the first display: the example
# data set, a three-column file with a header, dummy profiles, a command file
# with an unknown name, input the program refuses (it comes back to the
# dialog), a file name full of Tcl's special characters, and the print.
source [file join [file dirname [info script]] driver.tcl]
source [file join [file dirname [info script]] dialog_reader.tcl]

set magnetic DarkOrange1
set gravity DeepSkyBlue

# Starts the program in a fresh directory holding the given files and waits
# for the start-up dialog.
proc start_dialog {files} {
    e2e::start -files $files
    dlg::wait_modal .dialog1
}

# Types the answers into the start-up dialog: a dictionary of entry (row and
# field, r1.e1 ...) to text, and the radio buttons to press (r8.rb.b1 ...).
proc answer {entries {buttons {}}} {
    e2e::send [list apply {{entries buttons} {
        dict for {field text} $entries {
            .dialog1.info.$field delete 0 end
            .dialog1.info.$field insert 0 $text
        }
        foreach b $buttons { .dialog1.info.$b invoke }
    }} $entries $buttons]
    dlg::press_return .dialog1.info.r1.e1
}

# Waits for the first display: the window title set, the dialog gone. On a
# time-out the error tells what the program showed instead.
proc wait_display {title} {
    if {[catch {e2e::wait_until [list apply {{title} {
        expr {[wm title .] eq $title && ![winfo exists .dialog1] && [wm state .] eq "normal"}
    }} $title] 30} message]} {
        catch {e2e::send {list title [wm title .] state [wm state .] grab [grab current .] \
            dialog [winfo exists .dialog1] focus [focus] box [expr {[winfo exists .msg]
                ? [.msg.msg cget -text] : ""}] answers [lmap i {1 4 5 11 12} {set ::gvResult$i}]}} shown
        error "$message\nshown: $shown"
    }
}

# The curves drawn in one colour, in drawing order: the coordinates of its
# line items and of its polygon items.
proc curves {colour} {
    e2e::send [list apply {{colour} {
        set lines {}
        set polygons {}
        foreach i [.f.c find all] {
            switch [.f.c type $i] {
                line { if {[.f.c itemcget $i -fill] eq $colour} { lappend lines [.f.c coords $i] } }
                polygon {
                    if {[.f.c itemcget $i -outline] eq $colour} { lappend polygons [.f.c coords $i] }
                }
            }
        }
        list $lines $polygons
    }} $colour]
}

# Checks that the items of a colour are two curves of k samples each (the
# profile, then its altitudes in the section): k diamonds (four corners) and
# k - 1 line segments joining the diamonds' centres from left to right.
# Returns the diamonds' centres of the two curves.
proc check_curves {colour k} {
    lassign [curves $colour] lines polygons
    e2e::expect [expr {2 * ($k - 1)}] [llength $lines] "$colour segments"
    e2e::expect [expr {2 * $k}] [llength $polygons] "$colour diamonds"
    set result {}
    foreach curve {0 1} {
        set centres {}
        foreach p [lrange $polygons [expr {$curve * $k}] [expr {$curve * $k + $k - 1}]] {
            if {[llength $p] != 8} {
                e2e::fail "$colour: a symbol of [llength $p] coordinates"
                return
            }
            lassign $p x1 y1 x2 y2 x3 y3 x4 y4
            lappend centres [list [expr {($x1 + $x2 + $x3 + $x4) / 4.0}] [expr {($y1 + $y2 + $y3 + $y4) / 4.0}]]
        }
        set joined 1
        foreach segment [lrange $lines [expr {$curve * ($k - 1)}] [expr {$curve * ($k - 1) + $k - 2}]] \
                from [lrange $centres 0 end-1] to [lrange $centres 1 end] {
            lassign $segment xa ya xb yb
            if {[llength $segment] != 4 || abs($xa - [lindex $from 0]) > 1.5 || abs($ya - [lindex $from 1]) > 1.5
                    || abs($xb - [lindex $to 0]) > 1.5 || abs($yb - [lindex $to 1]) > 1.5
                    || $xb <= $xa} {
                set joined 0
            }
        }
        e2e::expect 1 $joined "$colour curve $curve: segments join the samples from left to right"
        lappend result $centres
    }
    return $result
}

# The number of samples of a profile file: its lines that start with a number.
proc samples {text} {
    llength [lsearch -all -regexp [split $text \n] {^\s*[-+.0-9]}]
}

# The example data set, for the first two tests.
start_dialog [e2e::example_files]

e2e::test "the example data set: command file typed, both profiles drawn, title and files" {
    answer {r1.e1 quarne.prm}
    wait_display "Quarne - quarne.prm"
    check_curves $::magnetic [samples [e2e::source_file examples/magnetic.mag]]
    check_curves $::gravity [samples [e2e::source_file examples/gravity.grv]]
    e2e::expect {640 480} [e2e::send {list [.f.c cget -width] [.f.c cget -height]}] "canvas of code 10"
    e2e::expect_match "        X*" [e2e::workfile quarne.dep] "depth file header"
    e2e::expect 1 [e2e::workfile_exists quarne.log]
}

e2e::test "Print to print.ps writes valid PostScript of the display" {
    e2e::send {.f.c.popmenu invoke {Print to print.ps}}
    set ps [e2e::workfile print.ps]
    e2e::expect_match "%!PS*" $ps "start"
    e2e::expect_match "*%%EOF" [string trimright $ps] "end"
    # Ghostscript reads it without an error and finds marks on the page.
    set path [file join [e2e::dir] print.ps]
    set status [catch {exec gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox $path 2>@1} out]
    e2e::expect 0 $status "ghostscript: $out"
    if {[regexp {%%BoundingBox: (\d+) (\d+) (\d+) (\d+)} $out -> x1 y1 x2 y2]} {
        e2e::expect 1 [expr {$x2 - $x1 > 100 && $y2 - $y1 > 100}] "marks over the page: $out"
    } else {
        e2e::fail "no bounding box from ghostscript: $out"
    }
    e2e::stop
}

e2e::test "a three-column file with a header line, mode mag" {
    set values {3.0 5.5 9.0 12.5 9.0 5.5 3.0}
    set text "distance altitude field\n"
    set x 0
    foreach v $values {
        append text "$x -0.1 $v\n"
        incr x 2
    }
    start_dialog [list three.mag $text]
    answer {r4.e1 three.mag} {r8.rb.b1}
    wait_display "Quarne - three.mag"
    lassign [check_curves $::magnetic 7] profile
    e2e::expect {{} {}} [curves $::gravity] "no gravity profile"
    # Equal distances apart, and higher values higher up.
    set steps [lmap a [lrange $profile 0 end-1] b [lrange $profile 1 end] {
        expr {round([lindex $b 0] - [lindex $a 0])}}]
    e2e::expect 1 [expr {[tcl::mathfunc::max {*}$steps] - [tcl::mathfunc::min {*}$steps] <= 1}] "even steps $steps"
    set order [lmap a [lrange $profile 0 end-1] b [lrange $profile 1 end] va [lrange $values 0 end-1] vb [lrange $values 1 end] {
        expr {($vb > $va) == ([lindex $b 1] < [lindex $a 1])}}]
    e2e::expect {1 1 1 1 1 1} $order "heights follow the values"
    e2e::stop
}

e2e::test "dummy profiles: Startx 0, Delx 1, Nobs 101, Magalt -0.1, Grvalt 0, mode both" {
    start_dialog {}
    answer {r6.e1 0 r6.e2 1 r6.e3 101 r7.e1 -0.1 r7.e2 0}
    wait_display "Quarne - "
    foreach colour [list $::magnetic $::gravity] {
        lassign [check_curves $colour 101] profile
        e2e::expect 1 [llength [lsort -unique [lmap c $profile { lindex $c 1 }]]] "$colour flat"
    }
    e2e::stop
}

e2e::test "an unknown name in the command file: the error message, then the end with status 0" {
    start_dialog [list bad.prm "\$parms\n hfile='m.mag',\n colour=3\n\$\n" m.mag "0 0 1\n1 0 2\n"]
    answer {r1.e1 bad.prm}
    e2e::expect {Quarne {There is an error in the command file.}} [dlg::message]
    e2e::expect 0 [e2e::wait_exit 20]
    e2e::expect 0 [e2e::workfile_exists quarne.dep] "nothing written"
    e2e::expect 0 [e2e::workfile_exists quarne.log]
}

e2e::test "refused input gets its message and the dialog comes back; an odd file name is used as typed" {
    # A name that would end the program with status 7, or fail, if anything
    # ran it as a script.
    set odd {a [exit 7] $b {c}.mag}
    set binary [binary format c* [concat {*}[lrepeat 40 {0 1 2 -1 10 -128 13 7 48 32}]]]
    start_dialog [list bin.mag $binary empty.mag "" one.mag "1.0 -0.1 5.0\n"]
    foreach {name message} [list \
            bin.mag "The magnetic profile file bin.mag holds fewer than two readable samples." \
            empty.mag "The magnetic profile file empty.mag holds fewer than two readable samples." \
            one.mag "The magnetic profile file one.mag holds fewer than two readable samples." \
            $odd "Cannot open the magnetic profile file $odd."] {
        answer [list r4.e1 $name] {r8.rb.b1}
        e2e::expect [list Quarne $message] [dlg::message] $name
        dlg::wait_modal .dialog1
        e2e::expect [list $name m] [e2e::send {list $gvResult4 $gvResult11}] "answers kept"
        e2e::expect 0 [e2e::workfile_exists quarne.dep] "nothing written"
    }
    # Now the file is there.
    set f [open [file join [e2e::dir] $odd] w]
    puts $f "0 -0.1 1\n1 -0.1 2\n2 -0.1 1"
    close $f
    dlg::press_return .dialog1.info.r4.e1
    wait_display "Quarne - $odd"
    check_curves $::magnetic 3
    e2e::expect 1 [e2e::running]
    e2e::stop
}

e2e::finish
