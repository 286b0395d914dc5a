"""The page audited as the web audits pages: Lighthouse on its default mobile profile and axe-core
in the page, both pinned in tests/e2e/audit (`npm ci` there; `make test-web` does it). The audits
that fail are allowed only where the design's own font, colours and control sizes fail them;
docs/platforms.md names each with its measured figures. package.json also pins the two packages that
one of Lighthouse's own dependencies asks for as "latest", so that `npm ci` keeps to the lock."""
import os
import tempfile

import pytest

from drivers.chromium import StaticSite
from page_load import AUDIT, LIGHTHOUSE, lighthouse

pytestmark = pytest.mark.needs("page")

MODULES = os.path.join(AUDIT, "node_modules")
# The design's 11-pixel font (legible font sizes, which Lighthouse 12.8.2 counts under Best
# Practices, earlier versions under SEO), its colours (contrast) and its control sizes (touch targets).
KEPT = {"seo": {"font-size"}, "best-practices": {"font-size"}, "accessibility": {"color-contrast", "target-size"}}
AXE_KEPT = {"color-contrast", "target-size"}


def installed(path):
    if not os.path.exists(path):
        pytest.fail("%s is missing: run `npm ci` in %s (make test-web does)" % (path, AUDIT))
    return path


def failing(category, audits):
    """The audits of a category that fail, each with what Lighthouse measured."""
    found = {}
    for ref in category["auditRefs"]:
        audit = audits[ref["id"]]
        mode = audit["scoreDisplayMode"]
        if mode == "error" or mode in ("binary", "numeric", "metricSavings") and audit["score"] is not None \
                and audit["score"] < 1:
            found[ref["id"]] = audit.get("displayValue") or audit.get("explanation") or audit.get("errorMessage") \
                or audit["title"]
    return found


def test_lighthouse_on_its_mobile_profile_passes_all_but_the_designs_own_departures(pytestconfig, tmp_path):
    installed(LIGHTHOUSE)
    site = StaticSite(pytestconfig.getoption("program"))
    try:
        result = lighthouse(site.url, tmp_path / "lighthouse.json", tempfile.mkdtemp(dir=tmp_path))
    finally:
        site.close()
    categories, audits = result["categories"], result["audits"]
    print({name: category["score"] for name, category in categories.items()})
    wrong = []
    for name, kept in KEPT.items():
        failed = failing(categories[name], audits)
        print(name, failed)
        wrong += ["%s: %s (%s)" % (name, audit, value) for audit, value in failed.items() if audit not in kept]
    if categories["performance"]["score"] < 0.9:
        performance = categories["performance"]
        wrong.append("performance %.2f: %s" % (performance["score"], failing(performance, audits)))
    assert wrong == []


def test_axe_core_finds_nothing_but_the_designs_colours_and_control_sizes(app):
    with open(installed(os.path.join(MODULES, "axe-core", "axe.min.js")), encoding="utf-8") as axe:
        app.script(axe.read())
    violations = app.browser.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document).then(result => done(result.violations.map(v => [v.id, v.nodes.length,
            v.nodes.slice(0, 10).map(n => n.target.join(" ") + ": " + n.failureSummary)])));""")
    print(violations)
    assert [v for v in violations if v[0] not in AXE_KEPT] == []
