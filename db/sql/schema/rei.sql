-- Reinstatements of workers for the eSocial event S-2298: the establishment (reiemp) and worker
-- (reicod), the kind of reinstatement, the court case, the effective return and the date of effect,
-- and whether the pay was deposited in court ("S"/"N"). ativo 1 live, 9 deleted; the send state.
CREATE TABLE rei (
  empreg         INTEGER NOT NULL,
  reiemp         INTEGER NOT NULL,
  reicod         INTEGER NOT NULL,
  tpreint        SMALLINT DEFAULT 1 NOT NULL,
  nrprocjud      VARCHAR(20),
  dtefetretorno  DATE,
  dtefeito       DATE,
  indpagtojuizo  VARCHAR(1) DEFAULT 'N' NOT NULL,
  ativo          SMALLINT DEFAULT 1 NOT NULL,
  enviado        SMALLINT DEFAULT 0 NOT NULL,
  protocolo      VARCHAR(60),
  recibo         VARCHAR(40),
  envio          TIMESTAMP,
  CONSTRAINT pk_rei PRIMARY KEY (empreg, reiemp, reicod)
);
