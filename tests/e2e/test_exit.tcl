# The Exit button of the opening menu: No returns to the program; Yes ends it
# with status 0 after the questions that apply, writing a new model without
# asking and the calculated and derived profiles on request, each existing
# file only when allowed, and reporting what it wrote on the console.
source [file join [file dirname [info script]] driver.tcl]

# Presses Exit and returns what its question box shows: title, text, the
# labels of its buttons and which one is the default.
proc exitquestion {} {
    e2e::invoke .f.bf1.b107
    e2e::wait_until {expr {[grab current .] eq ".msg"}}
    e2e::send {
        set labels {}
        set def {}
        for {set i 0} {[winfo exists .msg.button$i]} {incr i} {
            lappend labels [.msg.button$i cget -text]
            if {[.msg.button$i cget -default] eq "active"} { set def $i }
        }
        list [wm title .msg] [.msg.msg cget -text] $labels $def
    }
}

# The lines of a working file less its comment lines.
proc columns {name} {
    lmap line [e2e::filelines $name] { if {[string index $line 0] eq "#"} continue; set line }
}

# Checks a written profile file: every line three 16-character fields whose
# distances are those of the profile file it came from.
proc checkprofile {written source} {
    set lines [e2e::filelines $written]
    set samples [columns $source]
    e2e::expect [llength $samples] [llength $lines] "lines of $written"
    set bad 0
    foreach line $lines sample $samples {
        if {[string length $line] != 48 || [llength $line] != 3
                || abs([lindex $line 0] - [lindex $sample 0]) > 1e-5 * (1 + abs([lindex $sample 0]))
                || abs([lindex $line 1] - [lindex $sample 1]) > 1e-5} {
            incr bad
        }
    }
    e2e::expect 0 $bad "lines of $written that are not its profile's samples"
}

e2e::start
e2e::startup

e2e::test "the question is a Yes No box with Yes the default" {
    e2e::expect {Quarne {Do you really want to exit?} {Yes No} 0} [exitquestion]
    e2e::answer_box No
}

e2e::test "No returns to the program" {
    e2e::expect 1 [e2e::running]
    e2e::expect {.f.c .f.bf1} [e2e::send {pack slaves .f}]
    e2e::expect 1 [e2e::send {winfo ismapped .f.bf1.b107}]
    e2e::expect 1 [llength [e2e::filelines quarne.dep]] "quarne.dep holds its header"
}

e2e::test "with nothing to write Yes ends the program at once with an empty console line" {
    exitquestion
    e2e::answer_box Yes 0
    e2e::expect 0 [e2e::wait_exit 20]
    e2e::expect "\n" [e2e::stdout]
    e2e::expect_match "*X*Y*dist*elev*depth*function*OMstrike*OMdip*GMSdip*physprop*si*index*method*source*target\n" \
        [e2e::workfile quarne.dep] "quarne.dep keeps its header"
}

e2e::test "a new model is written without asking" {
    e2e::start
    e2e::startup
    e2e::invoke .f.bf5.b501
    e2e::expect {New Model File} [e2e::answer_dialog {1 survey.mod}]
    e2e::expect 1 [e2e::workfile_exists survey.mod]
    exitquestion
    e2e::answer_box Yes 0
    e2e::expect 0 [e2e::wait_exit 20]
    e2e::expect "\n new model written to survey.mod\n" [e2e::stdout]
    e2e::expect ">> BODY SPECS\n" [e2e::workfile survey.mod]
}

e2e::test "calculated and derived profiles on request, an existing file only when allowed" {
    e2e::start -files [concat [e2e::example_files quarne.prm magnetic.mag gravity.grv example.mod] \
                           [list hcalc.out "an earlier profile\n"]]
    e2e::startup {1 quarne.prm}
    # The model of the example, its calculated fields, and the reduction to
    # the pole (the command file gives the Earth's field).
    e2e::invoke .f.bf5.b502
    e2e::expect {Model File} [e2e::answer_dialog]
    e2e::invoke .f.bf5.b509
    e2e::wait_until {string match "Quarne - error, shift*" [wm title .]}
    e2e::invoke .f.bf2.b202
    # Scripts posted later run after it, once it is done.
    e2e::settle
    e2e::expect {} [e2e::post_errors]

    exitquestion
    e2e::answer_box Yes
    e2e::expect "output calculated profiles?" [e2e::answer_box Yes]
    e2e::expect "hcalc.out exists, OK to overwrite?" [e2e::answer_box No 0]
    e2e::expect 0 [e2e::wait_exit 20]
    e2e::expect "\n calculated gravity  profile written to gcalc.out\n\n reduced-to-pole magnetic profile written to rcalc.out\n\n" \
        [e2e::stdout]
    e2e::expect "an earlier profile\n" [e2e::workfile hcalc.out] "the declined file is kept"
    checkprofile gcalc.out gravity.grv
    checkprofile rcalc.out magnetic.mag
    e2e::expect 0 [e2e::workfile_exists pmcalc.out]
    e2e::expect 0 [e2e::workfile_exists pgcalc.out]

    # The program reads the files back as profiles.
    e2e::start -dir [e2e::dir]
    e2e::startup {4 rcalc.out 5 gcalc.out}
    e2e::expect {Quarne - rcalc.out} [e2e::title]
    e2e::expect 0 [e2e::send {winfo exists .msg}] "no message"
}

e2e::finish
