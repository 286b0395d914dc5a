#!/bin/bash
# The program needs only DLLs that every Windows has (UxTheme, OLE32, OLEACC and OLEAUT32 among them, for
# the look and for screen readers, COMDLG32 and SHELL32 for the file dialogs, dropped files and the
# command line): its imports are checked against that list.
#   check-imports.sh OBJDUMP PROGRAM
set -eu
allowed="comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleacc.dll oleaut32.dll shell32.dll user32.dll uxtheme.dll"
imports=$("$1" -p "$2" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
echo "imports:" $imports
[ -n "$imports" ] || { echo "no imports found" >&2; exit 1; }
for dll in $imports; do
  case " $allowed " in
    *" $dll "*) ;;
    *) echo "imports $dll, which not every Windows has" >&2; exit 1 ;;
  esac
done
