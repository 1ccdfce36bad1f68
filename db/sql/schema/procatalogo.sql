-- The catalogue script of the pay-item registry: one "UPDATE PRO SET" statement per system item, in
-- code order, written from catalogoitens by data/075_pay_item_catalogue.sql.
CREATE TABLE procatalogo (
  procod   INTEGER NOT NULL,
  comando  VARCHAR(2000) NOT NULL,
  CONSTRAINT pk_procatalogo PRIMARY KEY (procod)
);
