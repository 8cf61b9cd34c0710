# The profile processing buttons as a user presses them: RedPol, PsdoGrv,
# PsdoMag and Upcont draw their curves in their colours, the curves survive
# Clear, Window and Reset, Terrace draws temporary curves, Spline retitles
# the window, and ClrProf removes the derived curves for good.
source [file join [file dirname [info script]] driver.tcl]

# A profile file of n samples dx apart at altitude alt; value from the
# expression body of x.
proc profile {n dx alt body} {
    set text ""
    for {set i 0} {$i < $n} {incr i} {
        set x [expr {$i * $dx}]
        append text [format "%.4f %.4f %.6f\n" $x $alt [apply [list x $body] $x]]
    }
    return $text
}

set nmag 101
set ngrv 81
set mag [profile $nmag 1.0 -1.0 {expr {1000.0 * (($x - 50.0)**2 - 25.0) / (($x - 50.0)**2 + 25.0)**2}}]
set grv [profile $ngrv 1.25 -2.0 {expr {10.0 * 8.0 / (($x - 40.0)**2 + 64.0)}}]

e2e::start -files [list mag.txt $mag grv.txt $grv] -startup dialog

# Line items of the canvas drawn in one colour.
proc lines {colour} {
    e2e::send [list apply {{c} {
        set k 0
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "line" && [.f.c itemcget $i -fill] eq $c} { incr k }
        }
        return $k
    }} $colour]
}

# Answers the dialog that holds the grab: its entries' variables in order,
# then its OK button (last value 1) or Cancel (0). Returns once the
# operation has finished.
proc answer {values} {
    e2e::wait_until {expr {[grab current .] ne ""}} 20
    set dialog [e2e::send {grab current .}]
    set i 0
    foreach v [lrange $values 0 end-1] {
        e2e::send [list set ::gvResult[incr i] $v]
    }
    set label [expr {[lindex $values end] ? "OK" : "Cancel"}]
    set button ""
    foreach b [e2e::send [list winfo children $dialog.controls]] {
        if {[e2e::send [list $b cget -text]] eq $label} { set button $b }
    }
    e2e::invoke $button
    e2e::wait_until {expr {[grab current .] eq ""}} 20
    e2e::send {update idletasks}
}

# Chooses a profile in the selection menu once it has replaced the menu.
proc choose {button} {
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.$button
}

# A button whose operation runs to its end without asking anything.
proc press {button} {
    e2e::send [list $button invoke]
}

# Canvas coordinates of the first line item drawn in one colour.
proc firstline {colour} {
    e2e::send [list apply {{c} {
        foreach i [.f.c find all] {
            if {[.f.c type $i] eq "line" && [.f.c itemcget $i -fill] eq $c} {
                return [.f.c coords $i]
            }
        }
    }} $colour]
}

# Derived curves and their colours.
set derived {DeepPink purple orange green}
proc counts {} {
    set r {}
    foreach c $::derived { lappend r [lines $c] }
    return $r
}

e2e::test "start-up with both profiles" {
    e2e::expect 1 [e2e::startup {4 mag.txt 5 grv.txt}] "the start-up dialog"
    e2e::wait_until {string match "Quarne - *" [wm title .]} 30
    e2e::expect 1 [expr {[lines DarkOrange1] > 0}] "magnetic profile drawn"
    e2e::expect 1 [expr {[lines DeepSkyBlue] > 0}] "gravity profile drawn"
    e2e::expect {0 0 0 0} [counts] "no derived curves yet"
}

e2e::test "RedPol asks for the field and draws in DeepPink; pseudogravity waits for PsdoGrv" {
    press .f.bf1.b101
    e2e::invoke .f.bf2.b202
    answer {50000 60 10 0 1}
    e2e::expect [list [expr {$nmag - 1}] 0 0 0] [counts]
    press .f.bf2.b207
    e2e::expect [list [expr {$nmag - 1}] 0 0 0] [counts] "after Clear"
}

e2e::test "PsdoGrv draws in purple without asking again" {
    e2e::invoke .f.bf2.b204
    e2e::expect "" [e2e::send {grab current .}] "no dialog"
    e2e::expect [list [expr {$nmag - 1}] [expr {$nmag - 1}] 0 0] [counts]
}

e2e::test "PsdoMag asks every time and draws in orange" {
    e2e::invoke .f.bf2.b203
    answer {90 0 0 1}
    e2e::expect [list [expr {$nmag - 1}] [expr {$nmag - 1}] [expr {$ngrv - 1}] 0] [counts]
}

e2e::test "Upcont continues the gravity profile: curve and altitude line in green" {
    press .f.bf2.b208
    press .f.bf1.b102
    e2e::invoke .f.bf3.b303
    choose b602
    answer {2.5 {} {} 1}
    e2e::expect [expr {2 * ($ngrv - 1)}] [lines green]
}

set all [list [expr {$nmag - 1}] [expr {$nmag - 1}] [expr {$ngrv - 1}] [expr {2 * ($ngrv - 1)}]]

e2e::test "every derived curve survives Clear, Window and Reset" {
    press .f.bf3.b306
    e2e::expect $all [counts] "after Clear"
    press .f.bf3.b307
    set unzoomed [firstline green]
    e2e::invoke .f.bf1.b103
    e2e::wait_until {expr {[bind .f.c <B1-Motion>] ne ""}}
    e2e::drag 150 260 450 400
    e2e::wait_until {expr {[bind .f.c <B1-Motion>] eq ""}}
    e2e::send {update idletasks}
    e2e::expect $all [counts] "after Window"
    e2e::expect 1 [expr {[firstline green] ne $unzoomed}] "zoomed"
    press .f.bf1.b104
    e2e::expect $all [counts] "after Reset"
    e2e::expect $unzoomed [firstline green] "back to the start-up view"
}

e2e::test "Terrace draws two temporary curves in the profile's colour" {
    press .f.bf1.b101
    set before [lines DarkOrange1]
    e2e::invoke .f.bf2.b201
    choose b601
    e2e::wait_until {expr {![winfo ismapped .f.bf6]}}
    e2e::send {update idletasks}
    e2e::expect [expr {$before + 2 * ($nmag - 1)}] [lines DarkOrange1]
    press .f.bf2.b207
    e2e::expect $before [lines DarkOrange1] "gone after Clear"
    e2e::expect $all [counts] "derived curves kept"
}

e2e::test "Spline resamples and shows both intervals in the title" {
    press .f.bf2.b205
    e2e::expect "Quarne - magnetic sample interval =   1.00     gravity sample interval =   1.25" \
        [e2e::title]
    e2e::expect $all [counts] "derived curves kept"
}

e2e::test "ClrProf removes the derived curves, and Clear does not bring them back" {
    press .f.bf2.b206
    e2e::expect {0 0 0 0} [counts]
    press .f.bf2.b207
    e2e::expect {0 0 0 0} [counts] "after Clear"
    e2e::expect 1 [expr {[lines DarkOrange1] > 0 && [lines DeepSkyBlue] > 0}] "observed kept"
}

e2e::finish
