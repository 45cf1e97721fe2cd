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
-- The payments made at the documents in cash, and by the bank: the positions sum them, each
-- over the rows it counts (the conditions are those of the positions' statements).
CREATE INDEX fBL_cash ON fBL (ver) WHERE ver>0 and modep='ESPECE';
CREATE INDEX fBL_bank ON fBL (ver) WHERE ver>0 and modep<>'ESPECE' and modep<>'A TERME';
