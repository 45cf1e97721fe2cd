-- Manual stock regularisations: line rows only.
CREATE TABLE fbrs (
  Numdoc INTEGER,
  DateDoc TEXT,
  DateNum INTEGER,
  codeProd INTEGER,
  qe INTEGER,
  qs INTEGER,
  obs TEXT
);
CREATE INDEX fbrs_doc ON fbrs (Numdoc, codeProd);
CREATE INDEX fbrs_stock ON fbrs (codeProd, qe, qs);
CREATE INDEX fbrs_date ON fbrs (DateNum);
-- A product's movements by date (the stock card), its quantities read from the index.
CREATE INDEX IF NOT EXISTS fbrs_card ON fbrs (codeProd, DateNum, qe, qs);
-- Running totals, kept by the triggers below in the transaction that writes the lines, so that a
-- product's stock reads one row instead of summing every line. They hold exactly what the sums
-- over fbrs would give (a NULL counts for nothing). A file made before them gets them at
-- opening, filled from its lines. Each totals table is named <line table>_..._totals, so that
-- emptying a table finds them.
CREATE TABLE fbrs_stock_totals (codeProd INTEGER NOT NULL PRIMARY KEY, qe INTEGER NOT NULL, qs INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO fbrs_stock_totals SELECT codeProd, sum(coalesce(qe + 0, 0)), sum(coalesce(qs + 0, 0)) FROM fbrs WHERE codeProd IS NOT NULL GROUP BY codeProd;
CREATE TRIGGER fbrs_totals_insert AFTER INSERT ON fbrs BEGIN
  INSERT INTO fbrs_stock_totals SELECT NEW.codeProd, coalesce(NEW.qe + 0, 0), coalesce(NEW.qs + 0, 0) WHERE NEW.codeProd IS NOT NULL
    ON CONFLICT (codeProd) DO UPDATE SET qe = qe + excluded.qe, qs = qs + excluded.qs;
END;
CREATE TRIGGER fbrs_totals_delete AFTER DELETE ON fbrs BEGIN
  UPDATE fbrs_stock_totals SET qe = qe - coalesce(OLD.qe + 0, 0), qs = qs - coalesce(OLD.qs + 0, 0) WHERE codeProd = OLD.codeProd;
END;
CREATE TRIGGER fbrs_totals_update AFTER UPDATE OF codeProd, qe, qs ON fbrs BEGIN
  UPDATE fbrs_stock_totals SET qe = qe - coalesce(OLD.qe + 0, 0), qs = qs - coalesce(OLD.qs + 0, 0) WHERE codeProd = OLD.codeProd;
  INSERT INTO fbrs_stock_totals SELECT NEW.codeProd, coalesce(NEW.qe + 0, 0), coalesce(NEW.qs + 0, 0) WHERE NEW.codeProd IS NOT NULL
    ON CONFLICT (codeProd) DO UPDATE SET qe = qe + excluded.qe, qs = qs + excluded.qs;
END;
