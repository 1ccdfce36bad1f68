-- Health-plan operators of an employer: the operator's CNPJ and ANS registration, the CNPJ root of the
-- establishment current at the last save (empcgc) and up to three pay items used for it, with names.
CREATE TABLE opp (
  empreg  INTEGER NOT NULL,
  oppcod  INTEGER NOT NULL,
  empcgc  VARCHAR(8),
  oppnom  VARCHAR(100),
  oppcgc  VARCHAR(14) DEFAULT '' NOT NULL,
  oppans  VARCHAR(6),
  opppro  INTEGER DEFAULT 0 NOT NULL,
  oppnpr  VARCHAR(60),
  oppprv  INTEGER DEFAULT 0 NOT NULL,
  oppnpv  VARCHAR(60),
  opppvt  INTEGER DEFAULT 0 NOT NULL,
  oppnpt  VARCHAR(60),
  CONSTRAINT pk_opp PRIMARY KEY (empreg, oppcod)
);
