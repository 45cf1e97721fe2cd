-- Payments received from clients (fVerR) and issued to suppliers (fVerE).
CREATE TABLE fVerR (
  numdoc INTEGER,
  DateDoc TEXT,
  DateNum INTEGER,
  CodeCF INTEGER,
  Mnt INTEGER,
  Modep TEXT,
  obs TEXT
);
CREATE INDEX fVerR_doc ON fVerR (numdoc);
CREATE INDEX fVerR_balance ON fVerR (CodeCF, Mnt);
CREATE INDEX fVerR_date ON fVerR (DateNum);
CREATE INDEX fVerR_mode ON fVerR (Modep, Mnt);
CREATE TABLE fVerE (
  numdoc INTEGER,
  DateDoc TEXT,
  DateNum INTEGER,
  CodeCF INTEGER,
  Mnt INTEGER,
  Modep TEXT,
  obs TEXT
);
CREATE INDEX fVerE_doc ON fVerE (numdoc);
CREATE INDEX fVerE_balance ON fVerE (CodeCF, Mnt);
CREATE INDEX fVerE_date ON fVerE (DateNum);
CREATE INDEX fVerE_mode ON fVerE (Modep, Mnt);
-- Running totals, kept by the triggers below in the transaction that writes the payments, so that
-- a client-supplier's balance reads one row instead of summing every payment. They hold exactly
-- what the sums would give (a NULL counts for nothing). A file made before them gets them at
-- opening, filled from its payments. Each totals table is named <line table>_..._totals, so
-- that emptying a table finds them.
CREATE TABLE fVerR_totals (CodeCF INTEGER NOT NULL PRIMARY KEY, Mnt INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO fVerR_totals SELECT CodeCF, sum(coalesce(Mnt + 0, 0)) FROM fVerR WHERE CodeCF IS NOT NULL GROUP BY CodeCF;
CREATE TRIGGER fVerR_totals_insert AFTER INSERT ON fVerR BEGIN
  INSERT INTO fVerR_totals SELECT NEW.CodeCF, coalesce(NEW.Mnt + 0, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Mnt = Mnt + excluded.Mnt;
END;
CREATE TRIGGER fVerR_totals_delete AFTER DELETE ON fVerR BEGIN
  UPDATE fVerR_totals SET Mnt = Mnt - coalesce(OLD.Mnt + 0, 0) WHERE CodeCF = OLD.CodeCF;
END;
CREATE TRIGGER fVerR_totals_update AFTER UPDATE OF CodeCF, Mnt ON fVerR BEGIN
  UPDATE fVerR_totals SET Mnt = Mnt - coalesce(OLD.Mnt + 0, 0) WHERE CodeCF = OLD.CodeCF;
  INSERT INTO fVerR_totals SELECT NEW.CodeCF, coalesce(NEW.Mnt + 0, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Mnt = Mnt + excluded.Mnt;
END;
CREATE TABLE fVerE_totals (CodeCF INTEGER NOT NULL PRIMARY KEY, Mnt INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO fVerE_totals SELECT CodeCF, sum(coalesce(Mnt + 0, 0)) FROM fVerE WHERE CodeCF IS NOT NULL GROUP BY CodeCF;
CREATE TRIGGER fVerE_totals_insert AFTER INSERT ON fVerE BEGIN
  INSERT INTO fVerE_totals SELECT NEW.CodeCF, coalesce(NEW.Mnt + 0, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Mnt = Mnt + excluded.Mnt;
END;
CREATE TRIGGER fVerE_totals_delete AFTER DELETE ON fVerE BEGIN
  UPDATE fVerE_totals SET Mnt = Mnt - coalesce(OLD.Mnt + 0, 0) WHERE CodeCF = OLD.CodeCF;
END;
CREATE TRIGGER fVerE_totals_update AFTER UPDATE OF CodeCF, Mnt ON fVerE BEGIN
  UPDATE fVerE_totals SET Mnt = Mnt - coalesce(OLD.Mnt + 0, 0) WHERE CodeCF = OLD.CodeCF;
  INSERT INTO fVerE_totals SELECT NEW.CodeCF, coalesce(NEW.Mnt + 0, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Mnt = Mnt + excluded.Mnt;
END;
