// SPDX-License-Identifier: MIT
// The Tengwar pane: only the lines in sight (and a few around them) are in
// the page, placed in a box as tall as all the lines, so that a text of any
// length costs the browser the layout of a screenful. Every line has the
// same height.

const kOverscan = 8;

export class TengwarView {
  // `lineElement(index)` makes the element of line `index`.
  constructor(container, lineElement) {
    this.container = container;
    this.lineElement = lineElement;
    this.count = 0;
    this.sizer = document.createElement('div');
    this.sizer.className = 'sizer';
    this.shown = document.createElement('div');
    this.shown.className = 'shown';
    this.sizer.append(this.shown);
    container.append(this.sizer);
    this.lineHeight = parseFloat(getComputedStyle(this.shown).lineHeight);
    let pending = false;
    container.addEventListener('scroll', () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        this.render();
      });
    });
  }

  // The text now has `count` lines, and line `changed` (if any) was edited:
  // it is brought into sight.
  update(count, changed) {
    this.count = count;
    this.sizer.style.height = `${count * this.lineHeight}px`;
    if (changed !== undefined && changed < count) {
      const top = changed * this.lineHeight;
      const {scrollTop, clientHeight} = this.container;
      if (top < scrollTop) this.container.scrollTop = top;
      else if (top + this.lineHeight > scrollTop + clientHeight)
        this.container.scrollTop = top + this.lineHeight - clientHeight;
    }
    this.render();
  }

  render() {
    const {scrollTop, clientHeight} = this.container;
    const first = Math.max(0, Math.floor(scrollTop / this.lineHeight) - kOverscan);
    const last = Math.min(this.count, Math.ceil((scrollTop + clientHeight) / this.lineHeight) + kOverscan);
    const lines = [];
    for (let i = first; i < last; ++i) lines.push(this.lineElement(i));
    this.shown.style.top = `${first * this.lineHeight}px`;
    this.shown.replaceChildren(...lines);
  }
}
