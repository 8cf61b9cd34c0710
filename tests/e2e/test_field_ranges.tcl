# Values a written file's fixed-width field cannot hold are refused where
# they are typed: a profile azimuth whose strike (azimuth - 90) F8.2 cannot
# write, and a Euler tolerance the log's F5.1 cannot write. The dialog says
# which field and its range and asks again; a Euler run and a Save after
# that keep every field of quarne.dep and quarne.log.
source [file join [file dirname [info script]] driver.tcl]

proc filelines {name} { split [string trimright [e2e::workfile $name] \n] \n }

set files {}
foreach f {quarne.prm magnetic.mag gravity.grv} {
    lappend files $f [e2e::source_file examples/$f]
}
e2e::start -files $files
e2e::startup command quarne.prm

# The values a dialog opens with: gvResult1 ... gvResultn.
proc shown {n} {
    e2e::send [list apply {{n} {
        set r {}
        for {set i 1} {$i <= $n} {incr i} { lappend r [set ::gvResult$i] }
        return $r
    }} $n]
}

e2e::test "an azimuth of -37714.5 is refused by name and the dialog asks again with the old values" {
    e2e::invoke .f.bf1.b101
    e2e::wait_window .f.bf2
    e2e::invoke .f.bf2.b203
    e2e::wait_until {string match .dialog* [grab current .]}
    set before [shown 3]
    e2e::expect "Pseudomagnetic Field Parameters" [e2e::answer_dialog {3 -37714.5}]
    e2e::expect "Profile Azimuth must be a number from -360 to 360." [e2e::answer_box OK]
    e2e::wait_until {string match .dialog* [grab current .]}
    e2e::expect "Pseudomagnetic Field Parameters" [e2e::send {wm title [grab current .]}]
    e2e::expect $before [shown 3] "the values it opens with again"
    set w [e2e::send {grab current .}]
    e2e::invoke $w.controls.cancel
    e2e::wait_until [list expr "!\[winfo exists $w\]"]
    e2e::invoke .f.bf2.b208
    e2e::wait_window .f.bf1
}

e2e::test "a Euler tolerance of 1000 is refused by name, then a tolerance of 5 runs" {
    e2e::invoke .f.bf1.b102
    e2e::wait_window .f.bf3
    e2e::invoke .f.bf3.b301
    e2e::wait_window .f.bf4
    e2e::invoke .f.bf4.b402
    e2e::wait_window .f.bf6
    e2e::invoke .f.bf6.b601
    e2e::expect "Euler Solutions" [e2e::answer_dialog {1 3 2 1.0 3 15 4 1000}]
    e2e::expect "Tolerance (zero for all solutions) must be a number from -99.9 to 999.9." \
        [e2e::answer_box OK]
    # Opened again with the values from before the refused answer.
    e2e::expect {3 0.000000 5 0.000000} [shown 4] "the values it opens with again"
    e2e::expect "Euler Solutions" [e2e::answer_dialog {1 3 2 1.0 3 15 4 5}]
    e2e::wait_until {winfo ismapped .f.bf4} 30
    e2e::expect 1 [expr {[llength [filelines quarne.tmp]] > 0}] "the run found solutions"
}

e2e::test "after Save quarne.dep and quarne.log keep every field" {
    e2e::invoke .f.bf4.b408
    e2e::post {set ::saved 1}
    e2e::wait_until {info exists ::saved}
    e2e::expect {} [e2e::post_errors]
    set dep [lrange [filelines quarne.dep] 1 end]
    e2e::expect 1 [expr {[llength $dep] > 0}] "records saved"
    set bad 0
    foreach r $dep {
        # 136 characters, no field written as asterisks, the strike of the
        # example's azimuth 30.
        if {[string length $r] != 136 || [string first * $r] >= 0
                || [string range $r 66 73] ne "  -60.00"} {
            incr bad
            if {$bad == 1} { puts "  first bad record: [list $r]" }
        }
    }
    e2e::expect 0 $bad "records of quarne.dep with a lost field"
    set log [filelines quarne.log]
    e2e::expect 3 [llength $log] "lines of quarne.log"
    e2e::expect -1 [string first * [e2e::workfile quarne.log]] "asterisks in quarne.log"
    e2e::expect_contains "window  =  15  dimension =   1.0  tolerance =   5.0" [lindex $log 2]
}

e2e::finish
