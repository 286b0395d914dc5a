"""The page audited as the web audits pages: Lighthouse on its default mobile profile and axe-core
in the page, both pinned in tests/e2e/audit (`npm ci` there; `make test-web` does it). An audit
that fails is allowed only on the nodes where the design's own font and colours fail it, each at
the figure measured there, which docs/platforms.md names; any other node, or another figure, fails.
package.json also pins the two packages that one of Lighthouse's own dependencies asks for as
"latest", so that `npm ci` keeps to the lock."""
import json
import os
import re
import tempfile

import pytest

from drivers.chromium import StaticSite
from page_load import AUDIT, LIGHTHOUSE, lighthouse

pytestmark = pytest.mark.needs("page")

MODULES = os.path.join(AUDIT, "node_modules")
# The design's white captions of the four group boxes on its grey, at the contrast measured there.
CAPTION_CONTRAST = {"Statistics": 3.94, "Plot": 3.94, "Control": 3.94, "Reset": 3.94}
# The design's font size: legible font sizes (which Lighthouse 12.8.2 counts under Best Practices,
# earlier versions under SEO) may fail only on text of this size.
DESIGN_FONT_SIZE = "11px"


def contrast_allowed(caption, ratio):
    return CAPTION_CONTRAST.get(caption) == ratio


def lighthouse_departure_allowed(audit):
    """Whether a failing Lighthouse audit fails only where the design's font and colours do."""
    items = (audit.get("details") or {}).get("items") or []
    if audit["id"] == "color-contrast":
        def allowed(node):
            ratio = re.search(r"contrast of ([0-9.]+)", node.get("explanation", ""))
            return ratio is not None and contrast_allowed(node.get("nodeLabel", "").strip(), float(ratio.group(1)))
        return bool(items) and all(allowed(item["node"]) for item in items)
    if audit["id"] == "font-size":
        # Lighthouse ends the list with the share of legible text ("\u2265 12px").
        small = [item for item in items if not item.get("fontSize", "").startswith("\u2265")]
        return bool(small) and all(item.get("fontSize") == DESIGN_FONT_SIZE for item in small)
    return False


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
    for name in ("accessibility", "best-practices", "seo"):
        failed = failing(categories[name], audits)
        print(name, failed)
        wrong += ["%s: %s (%s) %s" % (name, audit, value, json.dumps((audits[audit].get("details") or {}).get("items")))
                  for audit, value in failed.items() if not lighthouse_departure_allowed(audits[audit])]
    if categories["performance"]["score"] < 0.9:
        performance = categories["performance"]
        wrong.append("performance %.2f: %s" % (performance["score"], failing(performance, audits)))
    assert wrong == []


# The rules axe runs: WCAG 2.0 to 2.2 at levels A and AA, and its best practices.
AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]


def test_axe_core_finds_nothing_but_the_designs_caption_colours(app):
    with open(installed(os.path.join(MODULES, "axe-core", "axe.min.js")), encoding="utf-8") as axe:
        app.script(axe.read())
    found = app.browser.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document, {runOnly: {type: "tag", values: arguments[0]}}).then(result => done({
            practices: result.passes.concat(result.violations).filter(r => r.tags.includes("best-practice")).length,
            violations: result.violations.map(v => ({id: v.id, nodes: v.nodes.map(n => ({
                target: n.target.join(" "), summary: n.failureSummary,
                ratio: n.any.concat(n.all).map(c => c.data && c.data.contrastRatio).find(r => r)}))}))}));""",
        AXE_TAGS)
    print(found)
    assert found["practices"] > 0, "axe ran none of its best practices"
    wrong = []
    for violation in found["violations"]:
        for node in violation["nodes"]:
            caption = re.fullmatch(r'fieldset\[aria-label="([^"]*)"\] > legend', node["target"])
            if violation["id"] == "color-contrast" and caption and contrast_allowed(caption.group(1), node["ratio"]):
                continue
            wrong.append("%s: %s (%s)" % (violation["id"], node["target"], node["summary"]))
    assert wrong == []
