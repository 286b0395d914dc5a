// Runs before the suite's program in the page: keeps what it prints and its result where the
// runner (run-suite.py) reads them, and takes GoogleTest's arguments from the page's query.
var LifeSuite = {
    lines: [],
    result: null,
    finished: function(result) { LifeSuite.result = result; },
};
window.LifeSuite = LifeSuite;
// The suite holds the backend to its duties at one device pixel per picture pixel, where its cases'
// places and pixels are the design's; fitting the page to the viewport is the end-to-end suite's
// to test. Without the stage the page leaves the forms unscaled.
var pageStage = document.querySelector('.stage');
if (pageStage) pageStage.classList.remove('stage');
Module['arguments'] = location.search.length > 1 ? location.search.slice(1).split('&').map(decodeURIComponent) : [];
Module['print'] = function(text) {
    LifeSuite.lines.push(text);
    console.log(text);
};
Module['printErr'] = Module['print'];
var pageAbort = Module['onAbort'];
Module['onAbort'] = function(reason) {
    LifeSuite.lines.push('aborted: ' + reason);
    LifeSuite.result = -1;
    if (pageAbort) pageAbort(reason);
};
