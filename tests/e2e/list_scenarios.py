"""Prints "module::test" for every scenario a target runs: those whose needs its driver's
capabilities meet. Reads the sources only, so configuring needs neither pytest nor a driver's
libraries."""
import ast
import pathlib
import sys


def capabilities(folder, target):
    tree = ast.parse((folder / "drivers" / (target + ".py")).read_text())
    for node in ast.walk(tree):
        if isinstance(node, ast.Assign) and any(getattr(t, "id", None) == "capabilities" for t in node.targets):
            return {c.value for c in ast.walk(node.value) if isinstance(c, ast.Constant) and isinstance(c.value, str)}
    return set()


def needs(marks):
    """The capabilities named by needs(...) marks among the given expressions."""
    needed = set()
    for mark in marks:
        for call in ast.walk(mark):
            if isinstance(call, ast.Call) and getattr(call.func, "attr", None) == "needs":
                needed |= {a.value for a in call.args if isinstance(a, ast.Constant)}
    return needed


def module_needs(tree):
    """What a module's pytestmark asks of every test in it."""
    return needs(node.value for node in tree.body if isinstance(node, ast.Assign)
                 and any(getattr(t, "id", None) == "pytestmark" for t in node.targets))


def main(target):
    folder = pathlib.Path(__file__).parent
    offered = capabilities(folder, target)
    for module in sorted(folder.glob("test_*.py")):
        tree = ast.parse(module.read_text())
        common = module_needs(tree)
        for node in tree.body:
            if isinstance(node, ast.FunctionDef) and node.name.startswith("test_") and \
                    common | needs(node.decorator_list) <= offered:
                print("%s::%s" % (module.stem, node.name))


if __name__ == "__main__":
    main(sys.argv[1])
