// The page as Lighthouse judges it, in Debian's Chromium, served as
// web/serve.mjs serves it, on a phone (Lighthouse's default: a mid-range
// phone on a slow 4G network, its processor slowed four times) and on a
// desktop: 100 in performance, accessibility, best practices and SEO, and no
// layout shift.
// The performance score is computed from a simulation of the network and the
// processor, seeded by the timings of one real load, which move from run to
// run, and with them the score by a few points now and then (a task of the
// browser's own, slowed four times, blocks the page for a while): each
// profile is judged by the median of three runs in each category, so that one
// unlucky run neither fails the test nor hides a page that is slow in two runs
// of three. The third run is made only where the first two disagree.
// The layout shift is measured, not simulated, and must be 0 in every run.
// The phone's largest contentful paint is held to 1.2 s in its best run (see
// phoneLargestPaint below).
// Each run's report, HTML and JSON, is kept in the folder given.
// Usage: node web_lighthouse.mjs REPORTS_FOLDER
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { judge as lighthouse } from '../support/browsers/lighthouse.mjs';
import { serveSite } from '../support/browsers/test_site.mjs';
import { assert, endTest, required, runChecks } from '../support/browser.mjs';

const site = required('QUANDREL_WEB_SITE');
const [reports] = process.argv.slice(2);
assert(reports, 'usage: node web_lighthouse.mjs REPORTS_FOLDER');
mkdirSync(reports, { recursive: true });

const runs = 3;
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const profiles = ['phone', 'desktop'];

// On a phone the largest paint is the end of the background's download, which
// the simulation puts a whole number of round trips after the document's
// end: 1,051 to 1,059 ms, with the background alone on the line. The paint
// is held to 1.2 s, where the metric alone scores full marks: a round trip's
// worth more of bytes before it (a file asked for beside the background, or
// a background of more bytes than two round trips carry) takes it to
// 1,203 ms and fails. It is judged by the best run, as the simulation is
// seeded by the order of a real load on this machine, at its full speed: in
// about one run in ten the fresh browser shows its first frame some 40 ms
// late, by when the program, asked for once that frame was drawn, has
// arrived, and the simulation has it share the slow line with the
// background (1.5 to 1.95 s). On a slow phone the program is asked for long
// after the paint, as in every other run.
const phoneLargestPaint = 1200;

const { server, address } = await serveSite(site);

// One run, its report kept: its scores out of 100, its layout shift, and the
// two metrics that move most from run to run.
async function judge(profile, run) {
    const { lhr, html, json } = await lighthouse(address, profile);
    writeFileSync(join(reports, `${profile}-${run}.html`), html);
    writeFileSync(join(reports, `${profile}-${run}.json`), json);
    assert(!lhr.runtimeError, `Lighthouse could not judge the page: ${lhr.runtimeError?.message}`);
    return {
        scores: Object.fromEntries(categories.map(category => [category, Math.round(100 * lhr.categories[category].score)])),
        layoutShift: lhr.audits['cumulative-layout-shift'].numericValue,
        largestPaint: lhr.audits['largest-contentful-paint'].numericValue,
        blockingTime: lhr.audits['total-blocking-time'].numericValue,
    };
}

// The longest largest paint that passes, on the profile given, if any.
const largestPaintLimit = profile => profile === 'phone' ? phoneLargestPaint : Infinity;

// The runs until each category's median of three is known, and whether the
// largest paint passes: once two runs agree on whether a category scores
// 100, a third cannot change what the median says; once one run's largest
// paint is within its limit, the best run's is.
async function runsUntilMedianKnown(profile) {
    const results = [];
    const agree = passes => {
        const passing = results.filter(passes).length;
        return passing >= 2 || results.length - passing >= 2;
    };
    const decided = () =>
        categories.every(category => agree(({ scores }) => scores[category] === 100)) &&
        results.some(({ largestPaint }) => largestPaint <= largestPaintLimit(profile));
    while (results.length < runs && !(results.length >= 2 && decided()))
        results.push(await judge(profile, results.length + 1));
    return results;
}

const checks = profiles.map(profile => ({
    name: `on a ${profile} Lighthouse gives 100 in every category, by the median of ${runs} runs, and no layout shift` +
          (profile === 'phone' ? `, its largest paint at most ${phoneLargestPaint} ms in the best run` : ''),
    run: async () => {
        const results = await runsUntilMedianKnown(profile);
        for (const [run, { scores, layoutShift, largestPaint, blockingTime }] of results.entries())
            console.log(`    run ${run + 1}: ${categories.map(category => `${category} ${scores[category]}`).join(', ')}, ` +
                        `layout shift ${layoutShift}, largest contentful paint ${Math.round(largestPaint)} ms, ` +
                        `total blocking time ${Math.round(blockingTime)} ms`);
        const below = categories.filter(category => results.filter(({ scores }) => scores[category] === 100).length < 2);
        assert(!below.length, `the median of ${runs} runs is below 100 in ${below.join(', ')}`);
        const shifted = results.filter(({ layoutShift }) => layoutShift > 0);
        assert(!shifted.length, `layout shifts of ${shifted.map(({ layoutShift }) => layoutShift).join(', ')}`);
        const largestPaint = Math.min(...results.map(({ largestPaint }) => largestPaint));
        const limit = largestPaintLimit(profile);
        console.log(`    best largest contentful paint ${Math.round(largestPaint)} ms` +
                    (limit < Infinity ? ` (at most ${limit} ms)` : ''));
        assert(largestPaint <= limit, `the best largest contentful paint is ${Math.round(largestPaint)} ms, above ${limit} ms`);
    },
}));

await runChecks(checks);
await endTest(() => server.close());
