-- Clients and suppliers.
CREATE TABLE fCF (
  CodeCF INTEGER,
  CF TEXT,
  Ad TEXT,
  Tel TEXT,
  Rc TEXT,
  Mf TEXT,
  Art TEXT,
  Nis TEXT,
  Si INTEGER,
  typecf TEXT
);
CREATE INDEX fCF_code ON fCF (CodeCF);
CREATE INDEX fCF_name ON fCF (CF);
-- Names in French order, for the name boxes and the client-supplier list (added to older files
-- when the program opens them).
CREATE INDEX IF NOT EXISTS fCF_name_fr ON fCF (CF COLLATE FRENCH);
