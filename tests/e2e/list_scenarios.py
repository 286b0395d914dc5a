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


def needs(function):
    needed = set()
    for decorator in function.decorator_list:
        if isinstance(decorator, ast.Call) and getattr(decorator.func, "attr", None) == "needs":
            needed |= {a.value for a in decorator.args if isinstance(a, ast.Constant)}
    return needed


def main(target):
    folder = pathlib.Path(__file__).parent
    offered = capabilities(folder, target)
    for module in sorted(folder.glob("test_*.py")):
        for node in ast.parse(module.read_text()).body:
            if isinstance(node, ast.FunctionDef) and node.name.startswith("test_") and needs(node) <= offered:
                print("%s::%s" % (module.stem, node.name))


if __name__ == "__main__":
    main(sys.argv[1])
