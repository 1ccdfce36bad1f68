-- The program's module log; moddia is stamped by the database.
CREATE TABLE audmod (
  modseq  INTEGER NOT NULL,
  modmac  DATE,
  modusu  INTEGER,
  moddsc  VARCHAR(200),
  moddia  TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  CONSTRAINT pk_audmod PRIMARY KEY (modseq)
);

CREATE INDEX ix_audmod_moddia ON audmod (moddia);
