-- Rectifications of a worker's admission record asked for eSocial: one open row (ativo 1) per worker
-- until it is sent or cancelled (ativo 9). Cancelled rows stay, so the key is not unique.
CREATE TABLE retif (
  empreg   INTEGER NOT NULL,
  meseano  DATE NOT NULL,
  codigo   INTEGER NOT NULL,
  cateso   VARCHAR(10),
  ativo    SMALLINT DEFAULT 1 NOT NULL
);

CREATE INDEX ix_retif_trabalhador ON retif (empreg, codigo, ativo);
