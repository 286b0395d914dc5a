# The win32 target: the program under Wine on the session's X server; inspect-window reads its
# controls from another Windows process.
set(e2e_arguments --program=$<TARGET_FILE:game-of-life> --fault-program=$<TARGET_FILE:fault>
                  --driver-option=wine-run=${PROJECT_SOURCE_DIR}/tools/wine-run.sh
                  --driver-option=wine-dir=${LIFE_WINE_SESSION_DIR}
                  --driver-option=inspector=$<TARGET_FILE:inspect-window>)
set(e2e_properties FIXTURES_REQUIRED wine_session)
