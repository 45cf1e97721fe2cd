-- Deliveries to clients: line rows and one summary row (CodeProd 9999) per document.
CREATE TABLE fBL (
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
CREATE INDEX fBL_doc ON fBL (Numdoc, CodeProd, frais);
-- Covering indexes: a product's stock and a client-supplier's balance are sums over them.
CREATE INDEX fBL_stock ON fBL (CodeProd, Qte);
CREATE INDEX fBL_balance ON fBL (CodeCF, ht, ver, remise);
CREATE INDEX fBL_date ON fBL (DateNum);
-- A product's movements by date (the stock card), its quantities read from the index.
CREATE INDEX IF NOT EXISTS fBL_card ON fBL (CodeProd, DateNum, Qte);
-- The payments made with documents, by day: the cash and bank journals read them
-- (a summary row with a payment), without the lines.
CREATE INDEX fBL_paid ON fBL (DateNum, modep, ver, Numdoc, DateDoc, CodeCF, ht, remise) WHERE ver > 0;
-- The rows that move a client-supplier's balance (the summary rows: lines carry no ht, discount
-- or payment), for the balances of every client-supplier at once.
CREATE INDEX fBL_account ON fBL (CodeCF, ht, ver, remise) WHERE ht <> 0 OR ver <> 0 OR remise <> 0;
-- The payments made at the documents in cash, and by the bank: the positions sum them, each
-- over the rows it counts (the conditions are those of the positions' statements).
CREATE INDEX fBL_cash ON fBL (ver) WHERE ver>0 and modep='ESPECE';
CREATE INDEX fBL_bank ON fBL (ver) WHERE ver>0 and modep<>'ESPECE' and modep<>'A TERME';
-- Running totals, kept by the triggers below in the transaction that writes the lines, so that a
-- product's stock and a client-supplier's balance read one row instead of summing every line.
-- They hold exactly what the sums over fBL would give (a NULL counts for nothing). A file made
-- before them gets them at opening, filled from its lines. Each totals table is named <line table>_..._totals, so that
-- emptying a table finds them.
CREATE TABLE fBL_stock_totals (CodeProd INTEGER NOT NULL PRIMARY KEY, Qte INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE fBL_account_totals (CodeCF INTEGER NOT NULL PRIMARY KEY, Amount INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO fBL_stock_totals SELECT CodeProd, sum(coalesce(Qte + 0, 0)) FROM fBL WHERE CodeProd IS NOT NULL GROUP BY CodeProd;
INSERT INTO fBL_account_totals SELECT CodeCF, sum(coalesce(ht - ver - remise, 0)) FROM fBL WHERE CodeCF IS NOT NULL GROUP BY CodeCF;
CREATE TRIGGER fBL_totals_insert AFTER INSERT ON fBL BEGIN
  INSERT INTO fBL_stock_totals SELECT NEW.CodeProd, coalesce(NEW.Qte + 0, 0) WHERE NEW.CodeProd IS NOT NULL
    ON CONFLICT (CodeProd) DO UPDATE SET Qte = Qte + excluded.Qte;
  INSERT INTO fBL_account_totals SELECT NEW.CodeCF, coalesce(NEW.ht - NEW.ver - NEW.remise, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Amount = Amount + excluded.Amount;
END;
CREATE TRIGGER fBL_totals_delete AFTER DELETE ON fBL BEGIN
  UPDATE fBL_stock_totals SET Qte = Qte - coalesce(OLD.Qte + 0, 0) WHERE CodeProd = OLD.CodeProd;
  UPDATE fBL_account_totals SET Amount = Amount - coalesce(OLD.ht - OLD.ver - OLD.remise, 0) WHERE CodeCF = OLD.CodeCF;
END;
CREATE TRIGGER fBL_totals_update AFTER UPDATE OF CodeProd, Qte, CodeCF, ht, ver, remise ON fBL BEGIN
  UPDATE fBL_stock_totals SET Qte = Qte - coalesce(OLD.Qte + 0, 0) WHERE CodeProd = OLD.CodeProd;
  UPDATE fBL_account_totals SET Amount = Amount - coalesce(OLD.ht - OLD.ver - OLD.remise, 0) WHERE CodeCF = OLD.CodeCF;
  INSERT INTO fBL_stock_totals SELECT NEW.CodeProd, coalesce(NEW.Qte + 0, 0) WHERE NEW.CodeProd IS NOT NULL
    ON CONFLICT (CodeProd) DO UPDATE SET Qte = Qte + excluded.Qte;
  INSERT INTO fBL_account_totals SELECT NEW.CodeCF, coalesce(NEW.ht - NEW.ver - NEW.remise, 0) WHERE NEW.CodeCF IS NOT NULL
    ON CONFLICT (CodeCF) DO UPDATE SET Amount = Amount + excluded.Amount;
END;
