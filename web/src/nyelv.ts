// Highlighting of the pseudocode as the desktop editor does it: the block
// keyword that opens a line in bold, comments between /* and */ in italics,
// and (beyond the desktop) strings, characters and the word operators.
import { StreamLanguage, type StreamParser } from "@codemirror/language";

const BLOKK = ["else if", "if", "else", "while", "repeat", "until", "for", "return"];
const SZO_MUVELET = new Set(["DIV", "MOD", "AND", "OR", "NOT", "IN"]);

interface Allapot {
  sorEleje: boolean;
}

const parser: StreamParser<Allapot> = {
  name: "brevio",
  startState: () => ({ sorEleje: true }),
  token(stream, allapot) {
    if (stream.sol()) allapot.sorEleje = true;
    if (stream.eatSpace()) return null;
    if (stream.match("/*")) {
      if (!stream.skipTo("*/")) stream.skipToEnd();
      else stream.match("*/");
      return "comment";
    }
    const eleje = allapot.sorEleje;
    allapot.sorEleje = false;
    if (stream.peek() === '"') {
      stream.next();
      while (!stream.eol() && stream.next() !== '"') {
        // to the closing quote
      }
      return "string";
    }
    if (stream.match(/^'.'/)) return "string";
    if (eleje) {
      for (const k of BLOKK) {
        if (stream.match(k) && (stream.eol() || stream.peek() === " ")) return "keyword";
      }
      if (stream.match(/^(Be|Ki):/)) return "keyword";
    }
    if (stream.match(/^[A-Z][A-Z0-9_]*/)) {
      return SZO_MUVELET.has(stream.current()) ? "operatorKeyword" : "variableName";
    }
    if (stream.match(/^(igaz|hamis)\b/)) return "bool";
    if (stream.match(/^\d+(\.\d+)?(E[+-]?\d+)?/)) return "number";
    stream.next();
    return null;
  },
};

export const pszeudokod = StreamLanguage.define(parser);
