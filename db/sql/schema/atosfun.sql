-- The personnel acts (atos, by sequencia) linked to a worker; meseano the competence in which the link
-- was recorded. `ativo` 1 linked, 9 removed.
CREATE TABLE atosfun (
  empreg     INTEGER NOT NULL,
  funemp     INTEGER NOT NULL,
  funcod     INTEGER NOT NULL,
  sequencia  INTEGER NOT NULL,
  meseano    DATE,
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_atosfun PRIMARY KEY (empreg, funemp, funcod, sequencia)
);
