# The Save button of the depth menu: before any depth run there is nothing to
# save; after a Euler run each Save appends the run's records to quarne.dep
# under the next index and logs the index and the run's description lines.
source [file join [file dirname [info script]] driver.tcl]

e2e::start_example
e2e::startup {1 quarne.prm}

e2e::test "before any depth run there is nothing to save" {
    e2e::invoke .f.bf4.b408
    e2e::expect "There is nothing to save: no depth run has written quarne.tmp yet." \
        [e2e::answer_box OK]
    e2e::expect 1 [llength [e2e::filelines quarne.dep]] "only the header"
    e2e::expect "" [e2e::workfile quarne.log]
}

e2e::test "two Saves after one Euler run store it twice under two indices" {
    e2e::send {pack forget .f.bf1; pack .f.bf4 -side left -fill y}
    e2e::invoke .f.bf4.b402
    e2e::wait_window .f.bf6
    e2e::post {.f.bf6.b601 invoke}
    e2e::expect {Euler Solutions} [e2e::answer_dialog]
    e2e::settle 30
    set run [e2e::filelines quarne.tmp]
    e2e::expect 1 [expr {[llength $run] > 0}] "the run found solutions"

    foreach save {1 2} {
        e2e::invoke .f.bf4.b408
        e2e::settle
    }
    e2e::expect {} [e2e::post_errors]
    e2e::expect 0 [e2e::send {winfo exists .msg}] "no message"

    set dep [e2e::filelines quarne.dep]
    e2e::expect [expr {1 + 2 * [llength $run]}] [llength $dep] "lines of quarne.dep"
    set k 1
    foreach save {1 2} {
        set differ 0
        foreach record $run {
            set expected [string replace $record 107 111 [format %5d $save]]
            if {[lindex $dep $k] ne $expected} { incr differ }
            incr k
        }
        e2e::expect 0 $differ "records of save $save that are not the run's with index $save"
    }
    e2e::expect $run [e2e::filelines quarne.tmp] "quarne.tmp is not changed"

    set log [e2e::filelines quarne.log]
    e2e::expect 6 [llength $log] "lines of quarne.log"
    e2e::expect {{index =    1} {index =    2}} [list [lindex $log 0] [lindex $log 3]]
    foreach i {1 2 4 5} { e2e::expect 100 [string length [lindex $log $i]] "length of log line [expr {$i + 1}]" }
    e2e::expect "  euler depths - observed magnetics" [string trimright [lindex $log 1]]
    e2e::expect_match "  window  = *  dimension = *  tolerance = *  unknowns = *" [lindex $log 2]
    e2e::expect [lrange $log 1 2] [lrange $log 4 5] "the same description lines"
}

e2e::finish
