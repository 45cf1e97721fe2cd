-- Receptions from suppliers: line rows and one summary row (CodeProd 9999) per document.
CREATE TABLE fBr (
  Numdoc INTEGER,
  DateDoc TEXT,
  DateNum INTEGER,
  CodeCF INTEGER,
  CodeProd INTEGER,
  Um TEXT,
  Qte INTEGER,
  Pu INTEGER,
  Mnt INTEGER,
  ht INTEGER,
  frais INTEGER,
  remise INTEGER,
  ttc INTEGER,
  modep TEXT,
  camion TEXT,
  chauf TEXT,
  ver INTEGER,
  lastsolde INTEGER,
  newsolde INTEGER
);
-- A document's rows; with CodeProd so that its summary row (9999) is found within the document,
-- not among the summary rows of every document.
CREATE INDEX fBr_doc ON fBr (Numdoc, CodeProd, frais);
-- Covering indexes: a product's stock and a client-supplier's balance are sums over them.
CREATE INDEX fBr_stock ON fBr (CodeProd, Qte);
CREATE INDEX fBr_balance ON fBr (CodeCF, ht, ver, remise);
CREATE INDEX fBr_date ON fBr (DateNum);
-- A product's movements by date (the stock card), its quantities read from the index.
CREATE INDEX IF NOT EXISTS fBr_card ON fBr (CodeProd, DateNum, Qte);
-- The payments made with documents, by day: the cash and bank journals read them
-- (a summary row with a payment), without the lines.
CREATE INDEX fBr_paid ON fBr (DateNum, modep, ver, Numdoc, DateDoc, CodeCF, ht, remise) WHERE ver > 0;
-- The rows that move a client-supplier's balance (the summary rows: lines carry no ht, discount
-- or payment), for the balances of every client-supplier at once.
CREATE INDEX fBr_account ON fBr (CodeCF, ht, ver, remise) WHERE ht <> 0 OR ver <> 0 OR remise <> 0;
-- The payments made at the documents in cash, and by the bank: the positions sum them, each
-- over the rows it counts (the conditions are those of the positions' statements).
CREATE INDEX fBr_cash ON fBr (ver) WHERE ver>0 and modep='ESPECE';
CREATE INDEX fBr_bank ON fBr (ver) WHERE ver>0 and modep<>'ESPECE' and modep<>'A TERME';
-- Running totals, kept by the triggers below in the transaction that writes the lines, so that a
-- product's stock and a client-supplier's balance read one row instead of summing every line.
-- They hold exactly what the sums over fBr would give (a NULL counts for nothing). A file made
-- before them gets them at opening, filled from its lines. Each totals table is named <line table>_..._totals, so that
-- emptying a table finds them.
CREATE TABLE fBr_stock_totals (CodeProd INTEGER NOT NULL PRIMARY KEY, Qte INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE fBr_account_totals (CodeCF INTEGER NOT NULL PRIMARY KEY, Amount INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO fBr_stock_totals SELECT CodeProd, sum(coalesce(Qte + 0, 0)) FROM fBr WHERE CodeProd IS NOT NULL GROUP BY CodeProd;
INSERT INTO fBr_account_totals SELECT CodeCF, sum(coalesce(ht - ver - remise, 0)) FROM fBr WHERE CodeCF IS NOT NULL GROUP BY CodeCF;
CREATE TRIGGER fBr_totals_insert AFTER INSERT ON fBr BEGIN
  INSERT INTO fBr_stock_totals SELECT NEW.CodeProd, coalesce(NEW.Qte + 0, 0) WHERE NEW.CodeProd IS NOT NULL
    ON CONFLICT (CodeProd) DO UPDATE SET Qte = Qte + excluded.Qte;
  INSERT INTO fBr_account_totals SELECT NEW.CodeCF, coalesce(NEW.ht - NEW.ver - NEW.remise, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Amount = Amount + excluded.Amount;
END;
CREATE TRIGGER fBr_totals_delete AFTER DELETE ON fBr BEGIN
  UPDATE fBr_stock_totals SET Qte = Qte - coalesce(OLD.Qte + 0, 0) WHERE CodeProd = OLD.CodeProd;
  UPDATE fBr_account_totals SET Amount = Amount - coalesce(OLD.ht - OLD.ver - OLD.remise, 0) WHERE CodeCF = OLD.CodeCF;
END;
CREATE TRIGGER fBr_totals_update AFTER UPDATE OF CodeProd, Qte, CodeCF, ht, ver, remise ON fBr BEGIN
  UPDATE fBr_stock_totals SET Qte = Qte - coalesce(OLD.Qte + 0, 0) WHERE CodeProd = OLD.CodeProd;
  UPDATE fBr_account_totals SET Amount = Amount - coalesce(OLD.ht - OLD.ver - OLD.remise, 0) WHERE CodeCF = OLD.CodeCF;
  INSERT INTO fBr_stock_totals SELECT NEW.CodeProd, coalesce(NEW.Qte + 0, 0) WHERE NEW.CodeProd IS NOT NULL
    ON CONFLICT (CodeProd) DO UPDATE SET Qte = Qte + excluded.Qte;
  INSERT INTO fBr_account_totals SELECT NEW.CodeCF, coalesce(NEW.ht - NEW.ver - NEW.remise, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Amount = Amount + excluded.Amount;
END;
