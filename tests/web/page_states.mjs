// Put into the page by the soak: after every pointer event the page has
// handled (the window hears it last), a record of the event, its button and
// what the page shows, kept until the soak takes them; and the boxes of the
// controls the soak aims at.
// The page is served with fake_clock and page_errors.
export function recordStates() {
    const byId = id => document.getElementById(id);
    const shown = id => Boolean(byId(id)?.checkVisibility());
    const text = id => byId(id).textContent;
    window.pageState = () => {
        const number = {};
        for (let k = 1; k <= 3; ++k)
            number[byId(`gambar(${k})`).alt] = k;
        const cells = [...Array(9)].map((_, i) => number[byId(`box(${i + 1})`).getAttribute('aria-description')] ?? 0);
        const bar = [...document.querySelectorAll('[id^="blok"]')].find(shown => shown.checkVisibility());
        return {
            board: [cells.slice(0, 3), cells.slice(3, 6), cells.slice(6)].map(row => row.join('')).join('/'),
            bar: bar ? [bar.id.startsWith('blokh') ? 'row' : 'column', Number(bar.id.match(/\d/)[0])] : null,
            clock: text('timelbl'),
            status: text('statuslbl'),
            windows: ['Form1', 'frmAbout', 'Form2'].filter(shown),
            ended: shown('ended'),
        };
    };
    const records = [];
    for (const event of ['mousemove', 'mousedown', 'click']) {
        addEventListener(event, ({ target, button }) => {
            records.push({ ...window.pageState(), event, button, target: target.closest?.('[id]')?.id ?? null });
        });
    }
    window.controlBoxes = () => {
        const names = [...Array(9)].map((_, i) => `box(${i + 1})`).concat(['Command1', 'Command2', 'Command3', 'again', 'frmAbout', 'Form2']);
        const boxes = {};
        for (const name of names.filter(shown)) {
            const { x, y, width, height } = byId(name).getBoundingClientRect();
            boxes[name] = { x: Math.round(x), y: Math.round(y), width: Math.floor(width), height: Math.floor(height) };
        }
        return boxes;
    };
    // After a batch, in one look: its records, the fake clock moved on by the
    // step and what the page shows then, the page's errors, and the boxes to
    // aim the next batch at.
    window.afterBatch = step => {
        const taken = records.splice(0);
        window.fakeClock.runFor(step);
        return { records: taken, clocked: window.pageState(), errors: window.pageErrors, boxes: window.controlBoxes() };
    };
}
