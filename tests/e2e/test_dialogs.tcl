# The dialog catalogue in the running program, after a real start-up on the
# example data: every dialog's title, rows, form, presets and focus, Return
# as OK and the window's close as Cancel, the file browsers, and the Euler
# dialog opened through its button, whose values the core keeps.
source [file join [file dirname [info script]] driver.tcl]
source [file join [file dirname [info script]] dialog_reader.tcl]

set sheet2 {"magnetic sheet or density line" 1 "magnetic contact or density sheet" 0}
set sheet3 [concat $sheet2 {both 2}]

# procedure, title, OK/Cancel variable, focus (a widget of the information
# frame; {} for the dialog itself), the dialog's own presets, rows.
set catalogue [list \
    geologydlg "Geology Files" gvResult3 r1.e1 {gvResult1 " " gvResult2 " "} {
        {{button Browse 0 right} {entry gvResult1 50 right} {label "Input Geology File" 0}}
        {{button Browse 0 right} {entry gvResult2 50 right} {label "Input Cross Section File" 0 right}}
    } \
    magparmsdlg "Magnetic Field Parameters" gvResult5 r1.e1 \
        {gvResult1 " " gvResult2 " " gvResult3 " " gvResult4 " "} {
        {{label "Field Strength" 16} {entry gvResult1 50}}
        {{label "Field Incl" 16} {entry gvResult2 50}}
        {{label "Field Decl" 16} {entry gvResult3 50}}
        {{label "Profile Azimuth" 16} {entry gvResult4 50}}
    } \
    pmagparmsdlg "Pseudomagnetic Field Parameters" gvResult4 r1.e1 {} {
        {{label "Field Incl" 16} {entry gvResult1 50}}
        {{label "Field Decl" 16} {entry gvResult2 50}}
        {{label "Profile Azimuth" 16} {entry gvResult3 50}}
    } \
    upcontdlg "Upward Continuation" gvResult4 r1.e1 {gvResult1 " " gvResult2 " " gvResult3 " "} {
        {{label "Distance" 20} {entry gvResult1 50}}
        {{label "Lowpass Start (0 to 3.14)" 20} {entry gvResult2 50}}
        {{label "Lowpass Decay (>0)" 20} {entry gvResult3 50}}
    } \
    itgravdlg "Iterative Gravity Inversion" gvResult8 r1.e1 \
        {gvResult1 5 gvResult2 .01 gvResult5 b gvResult7 9} {
        {{label "Iterations" 20} {entry gvResult1 20} {label "Epsilon" 20} {entry gvResult2 20}}
        {{label "Density Contrast" 20} {entry gvResult3 20}
         {label "Reference Plane Depth" 20} {entry gvResult4 20}}
        {{label "Constant to Add to Profile" 20} {entry gvResult6 20}}
        {{label "Mode" 20} {radio gvResult5 {Ridge r Basin b} row}}
        {{label "Color" 20} {radio gvResult7
            {purple 1 blue 9 cyan 11 green 2 yellow 14 orange 6 red 12 magenta 13} row}}
    } \
    editmoddlg "Model File" gvResult2 r1.e1 {} {
        {{label "Input Model File" 0} {entry gvResult1 50} {button Browse 0}}
    } \
    newmoddlg "New Model File" gvResult2 r1.e1 {} {
        {{label "New Model File" 0} {entry gvResult1 50} {button Browse 0}}
    } \
    propdlg "Body Properties" gvResult8 r1.e1 {} {
        {{label "Density Contrast" 20} {entry gvResult1 20}
         {label "Magnetic Susceptibility" 20} {entry gvResult2 20}}
        {{label "Near-side Extent (positive)" 20} {entry gvResult3 20}
         {label "Far-side Extent (negative)" 20} {entry gvResult4 20}}
        {{label "Remanent Magnetization" 20} {entry gvResult5 20}}
        {{label "Remanent Inclination" 20} {entry gvResult6 20}
         {label "Remanent Declination" 20} {entry gvResult7 20}}
    } \
    mswdlg "Multi-Source Werner Solutions" gvResult8 {} {} [list \
        {{label "Window length" 35} {radio gvResult1 {21 0 43 1 87 2 175 3 351 4} row}} \
        {{label "Clustering radius as a percent of depth" 35} {entry gvResult2 20}} \
        {{label "Minimum number of solutions in a cluster" 35} {entry gvResult3 20}} \
        {{label "Number of sources" 35} {radio gvResult4 {1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10} row}} \
        [list {label "Solution type" 35} [list radio gvResult6 $sheet2 stacked]] \
        {{label "Plot individual solutions?" 35} {radio gvResult7 {yes 1 no 0} row}}] \
    exteuldlg "Extended Euler Solutions" gvResult7 {} {} [list \
        [list {label "Solution type" 20} [list radio gvResult1 $sheet3 stacked]] \
        {{label "Window length (5 - 51)" 35} {entry gvResult2 20}} \
        {{label "Maximum depth error as a percent" 35} {entry gvResult3 20}} \
        {{label "Clustering radius" 35} {entry gvResult4 20}} \
        {{label "Minimum number of solutions in a cluster" 35} {entry gvResult5 20}} \
        {{label "Plot individual solutions?" 35} {radio gvResult6 {yes 1 no 0} row}}] \
    eulerdlg "Euler Solutions" gvResult5 {} {} {
        {{label "Specify Euler Dimension?" 35} {radio gvResult1 {yes 3 no 4} row}}
        {{label "Euler Dimension" 35} {entry gvResult2 20}}
        {{label "Window Length (5 - 51)" 35} {entry gvResult3 20}}
        {{label "Tolerance (zero for all solutions)" 35} {entry gvResult4 20}}
    } \
    ansigdlg "Analytic Signal Solutions" gvResult5 r3.e1 {gvResult2 " "} [list \
        {{label "Plot curves?" 20} {radio gvResult1 {yes 3 no 4} row}} \
        [list {label "Solution type" 20} [list radio gvResult3 $sheet3 stacked]] \
        {{label "Window length (3 - 51)" 20} {entry gvResult2 20}} \
        {{label "Minimum amplitude" 20} {entry gvResult4 20}}] \
    hgraddlg "Horizontal Gradient Solutions" gvResult5 r2.e1 {gvResult2 " "} {
        {{label "Plot curves?" 20} {radio gvResult1 {yes 3 no 4} row}}
        {{label "Window Length (3 - 51)" 20} {entry gvResult2 20}}
    } \
    locwavdlg "Local Wavenumber Solutions" gvResult5 r3.e1 {gvResult3 " "} {
        {{label "Plot local wavenumber curve?" 25} {radio gvResult1 {yes 3 no 4} row}}
        {{label "Plot local depth curve?" 25} {radio gvResult2 {yes 3 no 4} row}}
        {{label "Window Length (3 - 51)" 25} {entry gvResult3 20}}
    } \
    autocordlg "Autocorrelation Solutions" gvResult7 r2.e1 {} {
        {{label "Min               Max     " 50}}
        {{label "Window Length" 30} {entry gvResult1 10} {entry gvResult2 10}}
        {{label "Convergence for primary depths" 30} {entry gvResult3 10}}
        {{label "Convergence for secondary depths" 30} {entry gvResult4 10}}
        {{label "Subsampling factor" 30} {entry gvResult5 10}}
        {{label "Plot curves?" 30} {radio gvResult6 {yes 1 no 0} row}}
    } \
    wernerdlg "Werner Solutions" gvResult4 r2.e1 {} {
        {{label "Degree of interference polynomial" 30} {entry gvResult1 10}}
        {{label "Clustering radius as a percent of depth" 30} {entry gvResult2 10}}
        {{label "Plot individual solutions?" 30} {radio gvResult3 {yes 1 no 0} row}}
    }]

# The twelve result variables.
proc results {} {
    e2e::send {lmap i {1 2 3 4 5 6 7 8 9 10 11 12} { set ::gvResult$i }}
}

# Sets the twelve result variables to what an earlier dialog (or the
# bridge) left there: v1 ... v12.
proc earlier {} {
    e2e::send {foreach i {1 2 3 4 5 6 7 8 9 10 11 12} { set ::gvResult$i v$i }}
}

# The start-up on the example data, through the dialog.
e2e::start -files [concat [e2e::example_files] [list g.geo "" s.sec "" m.mod ""]]
dlg::wait_modal .dialog1
e2e::send {.dialog1.info.r1.e1 insert 0 quarne.prm}
dlg::press_return .dialog1.info.r1.e1
e2e::wait_until {expr {[wm title .] eq "Quarne - quarne.prm" && ![winfo exists .dialog1]}} 20

foreach {proc title var focus presets rows} $catalogue {
    e2e::test "$proc: $title" {
        earlier
        dlg::open $proc
        e2e::expect $title [e2e::send {wm title .dialog1}] "title"
        e2e::expect [dlg::fitted $rows] [dlg::layout .dialog1] "rows"
        e2e::expect {} [dlg::faults .dialog1] "form"
        e2e::expect {OK Cancel} [dlg::controls .dialog1] "controls"

        # What an earlier dialog left shows, except the dialog's own presets,
        # and every entry shows its variable.
        set expected [lmap i {1 2 3 4 5 6 7 8 9 10 11 12} {
            if {[dict exists $presets gvResult$i]} { dict get $presets gvResult$i } else { string cat v$i }}]
        e2e::expect $expected [results] "presets"
        e2e::expect {} [e2e::send {apply {{w} {
            set wrong {}
            foreach e [lsearch -all -inline -glob [info commands $w.*] *.e?] {
                if {[$e get] ne [set ::[$e cget -textvariable]]} { lappend wrong $e }
            }
            return $wrong
        }} .dialog1.info}] "entries show their variables"
        set field [expr {$focus eq "" ? ".dialog1" : ".dialog1.info.$focus"}]
        e2e::expect $field [e2e::send {focus -lastfor .dialog1}] "focus"

        # Return answers OK, closing the window Cancel; nothing else changes.
        set before [results]
        dlg::press_return $field
        dlg::wait_gone .dialog1
        e2e::expect 1 [e2e::send [list set ::$var]] "Return"
        e2e::expect [lreplace $before [string range $var 8 end]-1 [string range $var 8 end]-1 1] [results]
        dlg::open $proc
        dlg::close .dialog1
        dlg::wait_gone .dialog1
        e2e::expect 0 [e2e::send [list set ::$var]] "close"
        e2e::expect {} [e2e::send {grab current .}] "no grab left"
    }
}

e2e::test "the ten source buttons of the multiple-source Werner dialog stand in one row" {
    dlg::open mswdlg
    set ys [e2e::send {lmap b [pack slaves .dialog1.info.r4.rb] { winfo y $b }}]
    e2e::expect 10 [llength $ys]
    e2e::expect 1 [llength [lsort -unique $ys]] "one row: $ys"
    e2e::send {.dialog1.controls.cancel invoke}
    dlg::wait_gone .dialog1
}

e2e::test "the file browsers of the geology and model dialogs" {
    set dir [e2e::dir]
    foreach {proc row var title extensions name next} [list \
            geologydlg r1 gvResult1 "Input Geology File" {.geo .asc .txt} g.geo .dialog1.info.r2.e1 \
            geologydlg r2 gvResult2 "Input Cross Section File" {.sec .asc .txt} s.sec .dialog1.controls.ok \
            editmoddlg r1 gvResult1 "Input Model File" {.mod .asc .txt} m.mod {} \
            newmoddlg r1 gvResult1 "New Model File" {.mod .asc .txt} new.mod {}] {
        dlg::open $proc
        set got [dlg::browse .dialog1 $row $var $name]
        set kind [expr {$proc eq "newmoddlg" ? "save" : "open"}]
        if {$next eq ""} { dict unset got focus }
        set expected [dict create title $title types [dlg::shown_types $extensions] kind $kind \
            dir $dir value [file join $dir $name]]
        if {$next ne ""} { dict set expected focus $next }
        e2e::expect $expected $got $title
        e2e::expect "" [dict get [dlg::browse .dialog1 $row $var ""] value] "$title cancelled"
        e2e::send {.dialog1.controls.cancel invoke}
        dlg::wait_gone .dialog1
    }
    e2e::expect 0 [e2e::workfile_exists new.mod] "the save browser writes nothing"
}

# Presses Euler in the depth menu and chooses the magnetic profile.
proc euler {} {
    e2e::send {pack forget .f.bf1; pack .f.bf4 -side left -fill y}
    e2e::invoke .f.bf4.b402
    e2e::wait_window .f.bf6.b601
    e2e::send {.f.bf6.b601 invoke}
    dlg::wait_modal .dialog1
}

e2e::test "Euler through its button: the core's values shown, and kept for the next time" {
    earlier
    euler
    e2e::expect "Euler Solutions" [e2e::send {wm title .dialog1}]
    e2e::expect {3 0.000000 5 0.000000 v5} [lrange [results] 0 4] "the core's first values"
    # A dimension of 1 given, window 9, tolerance 10.
    e2e::send {.dialog1.info.r1.rb.b1 invoke}
    e2e::send {foreach {e v} {r2.e1 1 r3.e1 9 r4.e1 10} { .dialog1.info.$e delete 0 end; .dialog1.info.$e insert 0 $v }}
    dlg::press_return .dialog1.info.r3.e1
    dlg::wait_gone .dialog1
    e2e::wait_until {expr {[grab current .] eq "" && [winfo ismapped .f.bf4]}} 30

    earlier
    euler
    e2e::expect {3 1.000000 9 10.000000 v5} [lrange [results] 0 4] "the values chosen the first time"
    e2e::expect 1 [e2e::send {expr {$gvResult1 == [.dialog1.info.r1.rb.b1 cget -value]}}] "yes selected"
    dlg::close .dialog1
    dlg::wait_gone .dialog1
    e2e::expect 1 [e2e::running]
}

# Items drawn in a colour (lines and symbols).
proc drawn {colour} {
    e2e::send [list apply {{colour} {
        llength [lmap i [.f.c find all] {
            expr {[.f.c type $i] in {line polygon} && ([.f.c itemcget $i -fill] eq $colour
                || ([.f.c type $i] eq "polygon" && [.f.c itemcget $i -outline] eq $colour))
                ? $i : [continue]}
        }]
    }} $colour]
}

# Button of the profile menu or the model menu, the profile chosen in the
# selection menu (or none), the dialog's title, the first three variables as
# the dialog opens, and the colour its result is drawn in.
set buttons {
    .f.bf2.b203 {}          "Pseudomagnetic Field Parameters" {65.000000 5.000000 30.000000} orange
    .f.bf3.b303 .f.bf6.b602 "Upward Continuation"             {{ } { } { }}                  green
}

e2e::test "dialogs through their buttons: the core's values, close is Cancel, Return is OK" {
    foreach {button choice title shown colour} $::buttons {
        foreach answer {close return} {
            earlier
            e2e::send [list after 0 [list $button invoke]]
            if {$choice ne ""} {
                e2e::wait_window $choice
                e2e::send [list $choice invoke]
            }
            dlg::wait_modal .dialog1
            e2e::expect $title [e2e::send {wm title .dialog1}]
            e2e::expect $shown [lrange [results] 0 2] "$title: values shown"
            if {$answer eq "close"} {
                dlg::close .dialog1
            } else {
                dlg::press_return .dialog1.info.r1.e1
            }
            dlg::wait_gone .dialog1
            e2e::wait_until {expr {[grab current .] eq ""}} 20
            e2e::expect [expr {$answer eq "return"}] [expr {[drawn $colour] > 0}] "$title: $answer, drawn in $colour"
        }
    }
}

e2e::finish
