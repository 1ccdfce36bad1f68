CREATE TABLE framb (
  empreg     INTEGER NOT NULL,
  codamb     INTEGER NOT NULL,
  seqamb     INTEGER NOT NULL,
  codfatris  VARCHAR(20),
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_framb PRIMARY KEY (empreg, codamb, seqamb)
);
