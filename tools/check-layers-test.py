#!/usr/bin/env python3
"""Runs tools/check-layers.py on small trees, each with one file, and checks which of them fail."""
import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("check_layers", HERE / "check-layers.py")
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

SHARED = {
    "platform/TControl.h": "class TControl : public TComponent {\n};\nclass TGraphicControl : public TControl {\n};\n",
    "platform/TLabel.h": '#include "platform/TControl.h"\nclass TLabel : public TGraphicControl {\n};\n',
    "platform/TForm.h": "class TEdit;\nclass TForm : public TWinControl {\n};\n",
}

# (case, file, its code, whether the check fails)
CASES = [
    ("a backend's own peer cast", "platform/qt/Peer.cpp", "auto* p = dynamic_cast<QtPeerBase*>(peer);", False),
    ("a cast to a shared label", "platform/qt/Role.cpp", "if (dynamic_cast<const TLabel*>(&c)) {}", True),
    ("a static cast to the form", "platform/win32/Form.cpp", "auto& f = static_cast<TForm&>(*owner);", True),
    ("a C-style cast to a shared control", "platform/web/Cast.cpp", "auto* c = (const TControl*)pointer;", True),
    ("a declared but undefined class", "platform/web/Edit.cpp", "auto* e = static_cast<TEdit*>(p);", False),
    ("an unnamed shared parameter", "platform/qt/Peer.h", "void Made(TForm&) override;", False),
    ("the global application", "platform/win32/Quit.cpp", "Application->Terminate();", True),
    ("Qt's application object", "platform/qt/Loop.cpp", "QApplication::exec(); QGuiApplication::clipboard();", False),
    ("the application named in a comment", "platform/web/Note.cpp", "// unlike Application, the page\nint x;", False),
    ("the application in a string", "platform/web/Text.cpp", 'const char* t = "Application";', False),
    ("a shared cast outside the backends", "platform/TPaintBox.cpp", "auto* f = dynamic_cast<TForm*>(c);", False),
    ("a shared control dispatching through the global", "platform/TButton.cpp", "Application->Dispatch(h);", True),
    ("the application object's own file", "platform/TApplication.cpp", "TApplication* Application = nullptr;", False),
    ("the program using the global", "control/Loop.cpp", "Application->ProcessMessages();", False),
    ("a backend including a shared control's header", "platform/qt/Form.cpp", '#include "platform/TForm.h"', True),
    ("a backend including the backend interface", "platform/web/Peer.h", '#include "platform/Backend.h"', False),
    ("a shared header including a control's", "platform/TPaintBox.h", '#include "platform/TControl.h"', False),
    ("a backend including another", "platform/qt/Mix.cpp", '#include "platform/win32/Win32Control.h"', True),
]


def fails(path, code):
    with tempfile.TemporaryDirectory() as temporary:
        root = pathlib.Path(temporary)
        for name, text in {**SHARED, path: code}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        (root / "platform/win32").mkdir(parents=True, exist_ok=True)
        (root / "platform/win32/Win32Control.h").write_text("class Win32Control {};\n", encoding="utf-8")
        with contextlib.redirect_stdout(io.StringIO()):
            return check_layers.main(root) != 0


def main():
    wrong = [case for case, path, code, expected in CASES if fails(path, code) != expected]
    for case in wrong:
        print(f"wrong answer: {case}")
    print(f"{len(CASES)} cases, {len(wrong)} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
