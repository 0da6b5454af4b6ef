// SPDX-License-Identifier: MIT
// Lines transcribed as the user types: each edit is compared with the lines
// before it, and only the lines between the unchanged start and the
// unchanged end are transcribed again. A key stroke in a long text thus
// costs one line's transcription and a comparison of the lines, not the
// whole text.

export class LiveLines {
  // `transcribe(line)` gives a line's result.
  constructor(transcribe) {
    this.transcribe = transcribe;
    this.lines = [];
    this.results = [];
  }

  // Takes the new lines and returns what changed: the results of
  // lines [start, start + inserted.length) replace `removed` old ones.
  update(lines) {
    const old = this.lines;
    let start = 0;
    const shorter = Math.min(old.length, lines.length);
    while (start < shorter && old[start] === lines[start]) ++start;
    let end = 0;  // unchanged lines at the end
    while (end < shorter - start && old[old.length - 1 - end] === lines[lines.length - 1 - end]) ++end;
    const inserted = [];
    for (let i = start; i < lines.length - end; ++i) inserted.push(this.transcribe(lines[i]));
    const removed = old.length - end - start;
    this.results = this.results.slice(0, start).concat(inserted, this.results.slice(start + removed));
    this.lines = lines;
    return {start, removed, inserted};
  }

  // Every line again (the rules or an option changed).
  redo() {
    const lines = this.lines;
    this.lines = [];
    this.results = [];
    return {...this.update(lines), removed: lines.length};
  }
}
