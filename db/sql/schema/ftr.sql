-- Worker transfers: one row per transfer of a worker out of an establishment (ftremp, ftrcod) into a
-- destination establishment (ftrdes) under a new code (ftrnco). ativo 1 is the transfer in force, 9 a
-- cancelled one; the insert that opens a transfer leaves ativo to its default.
CREATE TABLE ftr (
  empreg   INTEGER NOT NULL,
  ftremp   INTEGER NOT NULL,
  ftrcod   INTEGER NOT NULL,
  ftrmac   DATE,
  ftrcon   INTEGER DEFAULT 0 NOT NULL,
  ftreor   INTEGER DEFAULT 0 NOT NULL,
  ftrccc   INTEGER DEFAULT 0 NOT NULL,
  ftrcco   VARCHAR(30),
  ftrdes   INTEGER DEFAULT 0 NOT NULL,
  ftrccd   INTEGER DEFAULT 0 NOT NULL,
  ftrcde   VARCHAR(30),
  ftrnco   INTEGER DEFAULT 0 NOT NULL,
  ftrdtr   DATE,
  lotacao  VARCHAR(30),
  resdes   VARCHAR(2) DEFAULT '' NOT NULL,
  tipodes  INTEGER DEFAULT 0 NOT NULL,
  ativo    SMALLINT DEFAULT 1 NOT NULL,
  -- The eSocial category of a transfer that ends the contract (S-2299 / S-2399) and its send state.
  cateso   INTEGER DEFAULT 0 NOT NULL,
  enviado  SMALLINT DEFAULT 0 NOT NULL,
  protocolo VARCHAR(60),
  recibo   VARCHAR(40)
);

CREATE INDEX ix_ftr ON ftr (ftremp, ftrcod, ativo);
