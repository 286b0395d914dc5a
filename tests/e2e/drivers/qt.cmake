# The qt target: the programs themselves.
set(e2e_arguments --program=$<TARGET_FILE:game-of-life> --fault-program=$<TARGET_FILE:fault>)
set(e2e_properties)
